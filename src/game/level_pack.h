#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/level_grid.h"

namespace kv {

// One level of a pack, as LoadLevel copies it into the LevelGrid.
struct PackLevel {
  std::string LevelName;
  int32_t FloorStyle = 0;
  int32_t TimeLimit = 0;  // in clock units of 20 ticks
  Layer FloorLayer;
  Layer ItemLayer;
  bool operator==(const PackLevel&) const = default;
};

// The levels a game is played on: the eleven built in, or those of a level-pack file.
struct LevelPack {
  std::string Title;
  std::string Author;
  std::vector<PackLevel> Levels;
  bool operator==(const LevelPack&) const = default;
};

// How many levels a pack may hold, and the ranges its levels keep to: the six plain-floor
// styles of the tile sheet, and a clock that stays far inside the 16-bit level tick counter.
constexpr size_t kMaxPackLevels = 99;
constexpr int32_t kMaxFloorStyle = 5;
constexpr int32_t kMinTimeLimit = 1;
constexpr int32_t kMaxTimeLimit = 999;
// The level intro draws the name centred on the screen in its large font.
constexpr size_t kMaxLevelNameLength = 24;
constexpr size_t kMaxPackTextLength = 60;  // the title and the author

// The eleven built-in levels as a pack, made once from the table compiled into the game.
const LevelPack& BuiltInLevels();

}  // namespace kv
