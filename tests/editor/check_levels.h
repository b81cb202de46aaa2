#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "editor/level_editor.h"
#include "game/cell_codes.h"

namespace kv::testing {

// A pack of one level for the checks: the new level's start on plain floor in cell (1, 1) and
// holes elsewhere, with the given floors laid over it.
inline LevelPack CheckedPack(std::initializer_list<std::pair<std::pair<int, int>, int32_t>> floors,
                             int32_t time = 30) {
  LevelPack pack = LevelEditor::NewPack();
  PackLevel& level = pack.Levels[0];
  level.TimeLimit = time;
  for (const auto& [cell, code] : floors) level.FloorLayer.At(cell.first, cell.second) = code;
  return pack;
}

// Two steps right to the exit.
inline LevelPack ShortWalk() { return CheckedPack({{{2, 1}, kPlainFloor}, {{3, 1}, kExit}}); }

// The exit lies beyond a hole no move crosses.
inline LevelPack ShutExit() { return CheckedPack({{{2, 1}, kPlainFloor}, {{5, 1}, kExit}}); }

// A field of plain floor with no exit and a long time: the search wanders until its budget is
// spent, long enough to be overtaken by another check.
inline LevelPack EndlessField() {
  LevelPack pack = CheckedPack({}, 999);
  for (int column = 1; column <= kGridSize; ++column)
    for (int row = 1; row <= kGridSize; ++row)
      if (column != 1 || row != 1) pack.Levels[0].FloorLayer.At(column, row) = kPlainFloor;
  return pack;
}

}  // namespace kv::testing
