#pragma once
#include <filesystem>

#include "game/machinery.h"
#include "game/play_state.h"
#include "platform/window_events.h"

namespace kv {

class Host;

// The main window: it owns the play and the machinery it draws on and plays through, and
// handles the window's events.
class TKVForm : public WindowEvents {
 public:
  TKVForm(Host& host, const std::filesystem::path& gameFolder);
  ~TKVForm() override;
  TKVForm(const TKVForm&) = delete;
  TKVForm& operator=(const TKVForm&) = delete;

  // Program start: the modules, then the window's creation with the given clock seed.
  void StartProgram();
  void FormCreate();
  void FormShow() { Running = false; }
  void FormDestroy();

  void FormKeyDown(int key) override;
  void FormKeyUp(int key) override;
  void ScreenMouseDown(int x, int y) override;
  void ScreenMouseMove(int x, int y) override;
  void ScreenMouseUp(int x, int y) override;
  void ThreadedTimer1Timer() override;
  void AppDeactivate() override;
  void CloseRequested() override;
  bool TimerEnabled() const override { return timerEnabled_; }

  PlayState& Game() { return game_; }
  Machinery& Machine() { return machine_; }

  bool Running = false;
  bool ClosePressed = false;
  bool MinimizePressed = false;

 private:
  void StartFrameLoop();
  void CloseProgram();

  Host& host_;
  PlayState game_;
  Machinery machine_;
  bool timerEnabled_ = false;
  bool destroyed_ = false;
};

// The caption strip's zones, the same on every screen.
inline bool InCloseZone(int x, int y) { return kCloseZone.Contains(x, y); }
inline bool InMinimiseZone(int x, int y) { return kMinimiseZone.Contains(x, y); }

}  // namespace kv
