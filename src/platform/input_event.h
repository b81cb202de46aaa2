#pragma once

namespace kv {

class WindowEvents;

// One thing the player or the desktop did to the window, in game pixels and virtual-key codes:
// the one value every host translates its platform's events into, and the runner its script
// lines. `Deliver` is the one way it reaches the game.
struct InputEvent {
  enum class Kind {
    kKeyDown,  // automatic repeats of a held key too
    kKeyUp,
    kPointerMove,
    kButtonDown,  // every mouse button, and a tap
    kButtonUp,
    kFocusLost,
    kFocusGained,
    kMinimised,
    kRestored,
    kClose,  // the window manager's close, or a signal
  };
  Kind kind = Kind::kKeyDown;
  int key = 0;  // for kButtonDown: kSecondaryButton for the right button, else 0
  int x = 0;
  int y = 0;
  bool operator==(const InputEvent&) const = default;
};

// The right mouse button, as a button-down's `key`.
constexpr int kSecondaryButton = 2;

// Hands the event to the window's handler for it.
void Deliver(const InputEvent& event, WindowEvents& window);

}  // namespace kv
