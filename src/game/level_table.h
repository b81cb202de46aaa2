#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace kv {

constexpr int32_t kLevelCount = 11;

// One row of a built-in maze: the floor codes and the item codes of columns 1 to 10.
struct LevelRow {
  std::array<int8_t, 10> Floor;
  std::array<int8_t, 10> Items;
};

// One built-in level as the game ships it; rows 1 to 10 in order.
struct LevelDefinition {
  std::string_view LevelName;
  int32_t FloorStyle;
  int32_t TimeLimit;  // in clock units of 20 ticks
  std::array<LevelRow, 10> Rows;
};

// The eleven built-in levels, level 1 first. Play changes only the loaded copy.
const std::array<LevelDefinition, kLevelCount>& LevelTable();

}  // namespace kv
