#pragma once
#include <algorithm>
#include <cstdint>

#include "game/machinery.h"
#include "game/play_state.h"

namespace kv {

// The level clock counts in units of 20 ticks (about 1.1 s).
constexpr int32_t kTicksPerClockUnit = 20;

// The level's allowance in ticks.
inline int32_t TicksAllowed(const PlayState& game) {
  return game.grid.TimeLimit * kTicksPerClockUnit;
}
// The ticks left on the level clock, never below 0.
inline int32_t TicksLeft(const PlayState& game) {
  return std::max(TicksAllowed(game) - game.LevelTicks, 0);
}
// The time the panel shows, in clock units; below 0 once the time is out.
inline int32_t ClockUnitsLeft(const PlayState& game) {
  return game.grid.TimeLimit - game.LevelTicks / kTicksPerClockUnit;
}

}  // namespace kv
