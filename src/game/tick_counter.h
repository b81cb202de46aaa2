#pragma once

namespace kv {

// The game's tick counters (FrameTicks, LevelTicks, PanelTicks) count 0 to 65535 and wrap to 0,
// as 16-bit counters do.
constexpr int kLastTick = 65535;

// A tick counter advanced by one tick.
constexpr int AdvanceTick(int tick) { return tick + 1 > kLastTick ? 0 : tick + 1; }

}  // namespace kv
