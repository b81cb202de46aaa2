#pragma once
#include <cstdint>

namespace kv {

// Repaints that belong to a series (a dissolve, the level intro) must each be seen: they are
// paced to one display refresh. Vsync does that where it works; where it does not, this tells
// how long to wait so that consecutive paced repaints are at least one 60 Hz refresh apart.
constexpr double kRefreshMs = 1000.0 / 60.0;

inline double PacingWaitMs(double previousPacedMs, double nowMs) {
  const double elapsed = nowMs - previousPacedMs;
  if (elapsed < 0 || elapsed >= kRefreshMs) return 0;
  return kRefreshMs - elapsed;
}

}  // namespace kv
