#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "shell/record/script.h"

namespace kv {

// Random key and mouse events for a soak run. The generator is its own (not the game's), so the
// game's draws and the monkey's never follow one another, and a seed repeats a run exactly.
// Keys: the arrows, X D Z C, P, E, Escape, Space, Enter, Backspace, any letter or digit and now
// and then any other code, as presses, holds, releases and repeats. The pointer moves and clicks
// anywhere but the close zone, the minimise zone included; now and then the focus is lost.
class MonkeyInput {
 public:
  explicit MonkeyInput(uint32_t seed) : generator_(seed) {}

  // The events delivered before one frame: none, one or a few.
  std::vector<ScriptEvent> EventsForFrame();
  // A clock seed for the next game instance.
  uint32_t NextSeed() { return static_cast<uint32_t>(generator_()); }

 private:
  int Below(int n) { return static_cast<int>(generator_() % static_cast<uint32_t>(n)); }
  int AnyKey();
  void AnyPoint(ScriptEvent& event);
  ScriptEvent AnyEvent();

  std::mt19937 generator_;
};

// The monkey's events for the first `frames` frames as a runner script: the events before the
// N-th frame at frame N - 1, so RunScript replays them as the monkey delivers them.
ParsedScript MonkeyScript(uint32_t seed, int64_t frames);

}  // namespace kv
