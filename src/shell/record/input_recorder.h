#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/window_events.h"
#include "shell/record/script.h"

namespace kv {

// Stands between a host and the game: every window event passes on to the game unchanged and is
// written as a script line at the frame it reached the game in, so that the runner, given the
// same seed, plays the session again. A frame is counted when the host runs one: while the timer
// is off none is counted, and the runner's frames that run no game are not counted either.
class InputRecorder : public WindowEvents {
 public:
  // `write` takes one line without its newline.
  InputRecorder(WindowEvents& game, std::function<void(const std::string&)> write);

  // The script's first lines: what it is, the clock seed and the best-players file's bytes the
  // game started from (RecordedTable).
  void Begin(uint32_t seed, const std::vector<uint8_t>& table);
  // After every kCheckFrames frames, a comment with the digest of the game's state then,
  // which a replay compares with its own.
  void CheckStates(std::function<std::string()> digest) { digest_ = std::move(digest); }
  static constexpr int64_t kCheckFrames = 20;
  // A comment line of the script.
  void Comment(const std::string& text);
  // The frames run so far: the frame the next event is written at.
  int64_t Frame() const { return frame_; }

  void FormKeyDown(int key) override;
  void FormKeyUp(int key) override;
  void ScreenMouseDown(int x, int y) override;
  void ScreenMouseMove(int x, int y) override;
  void ScreenMouseUp(int x, int y) override;
  void ThreadedTimer1Timer() override;
  void AppDeactivate() override;
  void AppActivate() override;
  void AppMinimise() override;
  void AppRestore() override;
  void CloseRequested() override;
  // A dropped file is no input of a script: a comment names it, and the replay must be given
  // the same levels with --levels.
  void FileDropped(const std::string& path) override;
  bool TimerEnabled() const override { return game_.TimerEnabled(); }

 private:
  void Note(ScriptEvent::Kind kind, int key = 0, int x = 0, int y = 0);

  WindowEvents& game_;
  std::function<void(const std::string&)> write_;
  int64_t frame_ = 0;
  std::function<std::string()> digest_;
};

}  // namespace kv
