#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "shell/record/script.h"

namespace kv {

class HeadlessHost;
struct LevelPack;
struct PlayState;

struct RunOptions {
  std::filesystem::path gameFolder = ".";
  std::optional<uint32_t> seed;   // the clock seed: default the script's, else 1
  std::optional<int64_t> frames;  // frames in all; default one past the last event
  std::optional<std::filesystem::path> finalState;
  std::optional<int32_t> startLevel;  // begin a normal game on this level (1..LevelCount) at once
  std::shared_ptr<const LevelPack> levels;  // a pack's levels; none: the eleven built in
  // Called after every frame with the frames run so far, the game and the host (its
  // visible picture): how a trace looks at the run as it goes.
  std::function<void(int64_t frame, const PlayState& game, const HeadlessHost& host)> afterFrame;
};

struct RunResult {
  bool ok = true;
  // The replay strayed from a state the recording holds (`error` names the frame and field).
  bool diverged = false;
  std::string error;
  int64_t framesRun = 0;  // frames that passed
};

// Plays a script against the game with a headless host: the same shell and frames as the
// real window, 55 ms of the run's own time per frame. The timer is off until the first key press
// or click, as in the game; its frames are still counted, but the game runs none. A script that
// carries its table (a recording) starts from it in a temporary folder of its own, which it saves
// into instead of the game folder, and is checked against the states it holds: the first that
// differs ends the run.
RunResult RunScript(const RunOptions& options, const ParsedScript& script);

}  // namespace kv
