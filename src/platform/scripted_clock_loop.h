#pragma once
#include <cstdint>
#include <functional>
#include <optional>

namespace kv {

class HeadlessHost;
class WindowEvents;

// The game a frame runs on (a driver may start a new one when the last has ended).
struct ScriptedGame {
  HeadlessHost* host = nullptr;
  WindowEvents* events = nullptr;
};

// What a driver of the scripted clock does around each frame.
struct ScriptedFrameHooks {
  // Hands the game the input made before frame `frame` (1 first) and returns the game to run
  // the frame on, or nothing to end the run there.
  std::function<std::optional<ScriptedGame>(int64_t frame)> input;
  // Called with the clock moved on, just before the frame's game step would run.
  std::function<void(int64_t frame)> beforeFrame;
  // After the frame, its game step run or not (the timer off, the game ended): false ends the
  // run.
  std::function<bool(int64_t frame)> afterFrame;
};

// The frame loop on the headless host's own clock, for a script's input or random input: frame
// after frame, the frame's input first, then the clock moved on by the frame period and one
// game step while the game goes on and its timer is on. Nothing waits for a real clock: a run goes
// as fast as its frames are made, and the same input gives the same frames.
void RunScriptedClock(const ScriptedFrameHooks& hooks);

}  // namespace kv
