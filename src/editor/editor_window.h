#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/editor_screen.h"
#include "editor/level_checker.h"
#include "editor/level_editor.h"
#include "editor/scratch_folder.h"
#include "game/play_state.h"
#include "platform/window_events.h"

namespace kv {

class Host;
class TKVForm;
class WatchHost;

// The level editor's window: `korvane2 --edit FILE`. It shows the pack's level with the game's
// own drawing and turns the pointer and the keys into the editor's changes; P plays the level
// with the game's own window and rules, and the end of that game brings the editor back as it
// was. S saves the pack to FILE the way the game saves its own files. V asks the solver about
// the shown level while the screen goes on, and G then plays the walkthrough it found.
class EditorWindow : public WindowEvents {
 public:
  // `gameFolder` holds DATA/ (the pictures); `pack` is FILE's pack, or a new one.
  EditorWindow(Host& host, const std::filesystem::path& gameFolder, std::filesystem::path file,
               LevelPack pack);
  ~EditorWindow() override;
  EditorWindow(const EditorWindow&) = delete;
  EditorWindow& operator=(const EditorWindow&) = delete;

  // Loads the pictures and shows the first picture; the timer runs from now on.
  void Start();
  // What V asks: the program gives the window the checker of its platform. Without one, V says
  // there is no check here.
  void UseChecker(std::unique_ptr<LevelChecker> checker);

  void FormKeyDown(int key) override;
  void FormKeyUp(int key) override;
  void ScreenMouseDown(int x, int y) override;
  void ScreenSecondaryMouseDown(int x, int y) override;
  void ScreenMouseMove(int x, int y) override;
  void ScreenMouseUp(int x, int y) override;
  void ThreadedTimer1Timer() override;
  void AppDeactivate() override;
  void AppActivate() override;
  void AppMinimise() override;
  void AppRestore() override;
  void CloseRequested() override;
  bool TimerEnabled() const override { return started_; }

  const LevelEditor& Editor() const { return editor_; }
  const EditorScreen& Screen() const { return screen_; }
  bool Playing() const { return playing_; }
  bool Checking() const { return screen_.checking; }
  // The last check's verdict while the shown level is still the level it judged.
  const SolvedLevel* ShownVerdict() const { return VerdictShown() ? &*verdict_ : nullptr; }
  bool Watching() const { return watching_; }
  // The game a try of the level plays in.
  PlayState& Played();
  // The files start-up skipped (pictures, fonts), each with why.
  const std::vector<std::string>& SkippedFiles() const;

  // Tells the player what the screen cannot hold (a save's failure in full): set by the program.
  std::function<void(const std::string&)> OnNotice;

 private:
  void EditKey(int key);
  void TypeKey(int key);
  void PaintAt(int x, int y);
  void Tell(const std::string& message, int32_t frames = kMessageFrames);
  void Save();
  void Play();
  void StopPlaying();
  LevelPack ShownLevelAlone() const;
  void Check();
  void TakeVerdict();
  bool VerdictShown() const;
  void Watch();
  void WatchFrame();
  void StopWatching(const std::string& why);
  void Leave();
  void Draw();

  Host& host_;
  std::filesystem::path file_;
  // A try of a level keeps its best players here, never beside the player's own.
  ScratchFolder scratch_;
  std::unique_ptr<TKVForm> form_;
  LevelEditor editor_;
  EditorScreen screen_;
  PlayState view_;  // the maze's look: tile frames, ticks and the generator its drawing draws
  bool started_ = false;
  bool playing_ = false;
  bool painting_ = false;    // a button is held over the maze
  bool clearing_ = false;    // the held button is the right one
  bool leaveAsked_ = false;  // a leave with unsaved changes was refused once
  bool minimisePressed_ = false;

  std::unique_ptr<LevelChecker> checker_;
  // The level the last check was started on, and its verdict once in: a verdict speaks of the
  // shown level only while the level is as it was checked.
  std::optional<PackLevel> checked_;
  std::optional<SolvedLevel> verdict_;
  // A walkthrough played in a game of its own, begun as the solver's game began.
  std::unique_ptr<WatchHost> watchHost_;
  std::unique_ptr<TKVForm> watchForm_;
  bool watching_ = false;
  int64_t watchFrame_ = 0;
  size_t nextHold_ = 0;
};

}  // namespace kv
