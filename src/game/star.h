#pragma once
#include <cstdint>

namespace kv {

constexpr int kStarCount = 100;

// One star of the drifting starfield behind the maze.
struct Star {
  int32_t ColourBase = 23;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Speed = 2;  // 2..16
};

}  // namespace kv
