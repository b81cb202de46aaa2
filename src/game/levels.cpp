#include "game/levels.h"

#include <algorithm>

#include "game/cell_codes.h"
#include "game/level_table.h"
#include "game/machinery.h"
#include "game/play_state.h"

namespace kv {

void LoadLevel(PlayState& game) {
  LevelGrid& grid = game.grid;
  grid.LevelCount = kLevelCount;
  int32_t& level = game.progress.Level;
  level = std::max(std::min(level, kLevelCount), 1);
  grid.StartCol = 1;
  grid.StartRow = 1;
  const LevelDefinition& definition = LevelTable()[level - 1];
  grid.LevelName = definition.LevelName;
  grid.FloorStyle = definition.FloorStyle;
  grid.TimeLimit = definition.TimeLimit;
  // Column by column, so that of several start markers the last in this order wins.
  for (int column = 1; column <= kGridSize; ++column) {
    for (int row = 1; row <= kGridSize; ++row) {
      const LevelRow& line = definition.Rows[row - 1];
      // The table's codes are small signed numbers, not characters: a negative one stays
      // negative in the grid.
      // NOLINTBEGIN(bugprone-signed-char-misuse)
      grid.FloorLayer.At(column, row) = static_cast<int32_t>(line.Floor[column - 1]);
      grid.ItemLayer.At(column, row) = static_cast<int32_t>(line.Items[column - 1]);
      // NOLINTEND(bugprone-signed-char-misuse)
      if (line.Items[column - 1] == kStartMarker) {
        grid.StartCol = column;
        grid.StartRow = row;
      }
    }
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
  game.player.Step = 0;
}

void SaveOutgoingLevel(PlayState& game) {
  game.GameState = kStateLevelIntro;
  game.IntroOffset = 0;
  game.outgoing.FloorStyle = game.grid.FloorStyle;
  game.outgoing.FloorLayer = game.grid.FloorLayer;
  game.outgoing.ItemLayer = game.grid.ItemLayer;
}

}  // namespace kv
