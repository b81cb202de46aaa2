#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/machinery.h"
#include "game/play_state.h"
#include "platform/window_events.h"

namespace kv {

class Host;

// The main window: it owns the play and the machinery it draws on and plays through, and
// handles the window's events.
class TKVForm : public WindowEvents {
 public:
  // A portable game: the best-players file is kept in the game folder's DATA.
  TKVForm(Host& host, const std::filesystem::path& gameFolder);
  TKVForm(Host& host, const std::filesystem::path& gameFolder, const SavePlace& saves);
  ~TKVForm() override;
  TKVForm(const TKVForm&) = delete;
  TKVForm& operator=(const TKVForm&) = delete;

  // The levels to play from program start: a pack's (kept in a best-players file of its own
  // beside the built-in levels' one), or with none the eleven built in. Called before
  // StartProgram.
  void UseLevels(std::shared_ptr<const LevelPack> pack);
  // Another pack while the game runs (a file dropped on the window): its best players, sound
  // switch and chosen level are read, and the main menu offers its levels. A game in play is
  // given up, its result not entered: the table it would enter belongs to the other levels.
  void ChangeLevels(std::shared_ptr<const LevelPack> pack);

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
  void AppActivate() override { focused_ = true; }
  void AppMinimise() override { minimised_ = true; }
  void AppRestore() override { minimised_ = false; }
  void CloseRequested() override;
  // A level pack dropped on the window is played (ChangeLevels); a file that is no pack is
  // named with why through OnNotice, and the game goes on with its levels.
  void FileDropped(const std::string& path) override;
  bool TimerEnabled() const override { return timerEnabled_; }

  PlayState& Game() { return game_; }
  Machinery& Machine() { return machine_; }

  // The files start-up skipped (sound bank, pictures, fonts), each with why, for the player to
  // be told.
  const std::vector<std::string>& SkippedFiles() const { return skippedFiles_; }

  // Tells the player something the game cannot show: set by the program to print it.
  std::function<void(const std::string&)> OnNotice;

  bool Running = false;
  bool ClosePressed = false;
  bool MinimizePressed = false;

 private:
  void StartFrameLoop();
  void CloseProgram();

  Host& host_;
  SavePlace builtInSaves_;  // the built-in levels' file; a pack's lies beside it
  PlayState game_;
  Machinery machine_;
  bool timerEnabled_ = false;
  bool destroyed_ = false;
  std::vector<std::string> skippedFiles_;
  // Whether the player can see the window (told by the host; a window starts focused).
  bool focused_ = true;
  bool minimised_ = false;

  // Keys between their press and their release: a further key-down is the keyboard's repeat.
  std::array<bool, 256> keyHeld_{};
};

// The caption strip's zones, the same on every screen.
inline bool InCloseZone(int x, int y) { return kCloseZone.Contains(x, y); }
inline bool InMinimiseZone(int x, int y) { return kMinimiseZone.Contains(x, y); }

}  // namespace kv
