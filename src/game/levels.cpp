/*
 * Puts a level of the pack in play into game.grid and sets the player on its start. StartLevel
 * records the checkpoint, then has LoadLevel copy the level, so play changes the copy and not the
 * pack. For a slide between levels, SaveOutgoingLevel must run before the next level is loaded,
 * because loading overwrites the grid it saves.
 */
#include "game/levels.h"

#include <algorithm>

#include "game/cell_codes.h"
#include "game/level_pack.h"
#include "game/machinery.h"
#include "game/play_state.h"

namespace kv {

const LevelPack& LevelsInPlay(const PlayState& game) {
  return game.levels ? *game.levels : BuiltInLevels();
}

void LoadLevel(PlayState& game) {
  const LevelPack& pack = LevelsInPlay(game);
  LevelGrid& grid = game.grid;
  grid.LevelCount = static_cast<int32_t>(pack.Levels.size());
  int32_t& level = game.progress.Level;
  // Level is a reference, so the clamped number is written back to the progress: with 11 levels,
  // 12 becomes 11 and 0 becomes 1.
  level = std::max(std::min(level, grid.LevelCount), 1);
  grid.StartCol = 1;
  grid.StartRow = 1;
  const PackLevel& definition = pack.Levels[level - 1];
  grid.LevelName = definition.LevelName;
  grid.FloorStyle = definition.FloorStyle;
  grid.TimeLimit = definition.TimeLimit;
  grid.FloorLayer = definition.FloorLayer;
  grid.ItemLayer = definition.ItemLayer;
  // Column by column, so that of several start markers the last in this order wins.
  for (int column = 1; column <= kGridSize; ++column)
    for (int row = 1; row <= kGridSize; ++row)
      if (grid.ItemLayer.At(column, row) == kStartMarker) {
        grid.StartCol = column;
        grid.StartRow = row;
      }
  game.LevelTicks = 0;
}

void StartLevel(PlayState& game) {
  GameProgress& progress = game.progress;
  progress.CheckpointScore = progress.Score;
  progress.CheckpointLevel = progress.Level;
  LoadLevel(game);
  if (progress.Homework) {
    // Practice rescues nobody.
    for (int column = 1; column <= kGridSize; ++column)
      for (int row = 1; row <= kGridSize; ++row)
        if (game.grid.ItemLayer.At(column, row) == kBubble)
          game.grid.ItemLayer.At(column, row) = kNoItem;
  }
  // Styles count from 0 and frames from 1, so style 0 shows frame 1.
  game.TileFrames[kPlainFloor] = game.grid.FloorStyle + 1;
  Player& player = game.player;
  player.FromCol = player.ToCol = game.grid.StartCol;
  player.FromRow = player.ToRow = game.grid.StartRow;
  player.Frame = 1;
  player.Step = 1;
  player.Direction = kNoDirection;
  player.LastDirection = kNoDirection;
  player.Motion = kAppearing;
}

void StartLevelBehindIntro(PlayState& game) {
  StartLevel(game);
  // Must follow StartLevel, which sets the step to 1.
  game.player.Step = 0;
}

void SaveOutgoingLevel(PlayState& game) {
  // Any state but kStatePlay keeps LevelIntro's loop running.
  game.GameState = kStateLevelIntro;
  game.IntroOffset = 0;
  game.outgoing.FloorStyle = game.grid.FloorStyle;
  game.outgoing.FloorLayer = game.grid.FloorLayer;
  game.outgoing.ItemLayer = game.grid.ItemLayer;
}

}  // namespace kv
