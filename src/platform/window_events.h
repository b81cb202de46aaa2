#pragma once
#include <string>

namespace kv {

// The window's events as the game handles them, in game pixels and virtual-key codes. A host
// delivers them on the main thread, never during a frame.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void FormKeyDown(int key) = 0;
  virtual void FormKeyUp(int key) = 0;
  virtual void ScreenMouseDown(int x, int y) = 0;
  // The secondary (right) button pressed. The game treats every button alike; a window that
  // gives it a meaning of its own (the level editor clears a cell with it) says so here.
  virtual void ScreenSecondaryMouseDown(int x, int y) { ScreenMouseDown(x, y); }
  virtual void ScreenMouseMove(int x, int y) = 0;
  virtual void ScreenMouseUp(int x, int y) = 0;
  virtual void ThreadedTimer1Timer() = 0;
  // The application lost the input focus, got it back; the window was minimised, shown again.
  virtual void AppDeactivate() = 0;
  virtual void AppActivate() = 0;
  virtual void AppMinimise() = 0;
  virtual void AppRestore() = 0;
  // The window manager's close (or SIGTERM/SIGINT): handled like the close zone.
  virtual void CloseRequested() = 0;
  // A file the player dropped on the window (its path as the system gives it). Only the game's
  // own window takes files; a host that cannot drop never calls it.
  virtual void FileDropped(const std::string& path) { static_cast<void>(path); }
  // True while the frame timer should deliver events.
  virtual bool TimerEnabled() const = 0;
};

// A rectangle of the window in game pixels.
struct ScreenZone {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool Contains(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
};

// The caption strip of the borderless window, the same on every screen and in every picture
// that draws it: the name plate drags the window, the two round buttons minimise and close.
constexpr ScreenZone kDragPlate = {425, 0, 156, 28};
constexpr ScreenZone kMinimiseZone = {582, 0, 29, 28};
constexpr ScreenZone kCloseZone = {611, 0, 29, 28};

inline bool InDragArea(int x, int y) { return kDragPlate.Contains(x, y); }

}  // namespace kv
