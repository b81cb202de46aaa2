/*
 * Turns the compiled-in level table into a LevelPack, so that built-in levels and those of a file
 * are played through the same type. The pack is built on the first call of BuiltInLevels and
 * shared by later ones.
 */
#include "game/level_pack.h"

#include "game/level_table.h"

namespace kv {

namespace {

LevelPack MakeBuiltInLevels() {
  LevelPack pack;
  pack.Title = "Korvane2";
  pack.Author = "The Korvane2 developers";
  for (const LevelDefinition& definition : LevelTable()) {
    PackLevel level;
    level.LevelName = std::string(definition.LevelName);
    level.FloorStyle = definition.FloorStyle;
    level.TimeLimit = definition.TimeLimit;
    for (int row = 1; row <= kGridSize; ++row) {
      // Rows and their cells count from 0 in the table, while Layer::At counts from 1.
      const LevelRow& line = definition.Rows[row - 1];
      for (int column = 1; column <= kGridSize; ++column) {
        // The table's codes are small signed numbers, not characters.
        // NOLINTBEGIN(bugprone-signed-char-misuse)
        level.FloorLayer.At(column, row) = static_cast<int32_t>(line.Floor[column - 1]);
        level.ItemLayer.At(column, row) = static_cast<int32_t>(line.Items[column - 1]);
        // NOLINTEND(bugprone-signed-char-misuse)
      }
    }
    pack.Levels.push_back(std::move(level));
  }
  return pack;
}

}  // namespace

const LevelPack& BuiltInLevels() {
  // A function-local static, so the returned reference stays valid after the call.
  static const LevelPack pack = MakeBuiltInLevels();
  return pack;
}

}  // namespace kv
