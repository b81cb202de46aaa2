#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "editor/level_editor.h"
#include "game/cell_codes.h"
#include "game/level_pack_file.h"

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

// The built-in level the solver works longest on ("Wheaty", some twenty thousand situations
// and seconds of processor time): long enough to be overtaken by another check.
inline LevelPack LongSearch() {
  std::string error;
  const std::shared_ptr<const LevelPack> builtIn =
      LoadLevelPackFile(std::filesystem::path(KV_LEVELS_DIR) / "korvane2.kvl", error);
  EXPECT_TRUE(builtIn) << error;
  LevelPack pack = LevelEditor::NewPack();
  if (builtIn) pack.Levels[0] = builtIn->Levels.back();
  return pack;
}

}  // namespace kv::testing
