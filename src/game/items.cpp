/*
 * Updates score, lives and the grid when an item is taken, a life is lost, a level is finished or
 * time runs out. The checkpoint links these: a lost life goes back to it, while a game that ends
 * with a finished level moves it forward first.
 */
#include "game/items.h"

#include <algorithm>

#include "game/cell_codes.h"
#include "game/cell_rules.h"
#include "game/level_clock.h"
#include "game/levels.h"
#include "game/machinery.h"
#include "game/play_sounds.h"
#include "game/play_state.h"
#include "game/playfield.h"
#include "game/status_panel.h"
#include "graphics/dissolve.h"

namespace kv {

void CollectItem(PlayState& game, SoundBank& sound) {
  GameProgress& progress = game.progress;
  int32_t& item = game.grid.ItemLayer.At(game.player.ToCol, game.player.ToRow);
  switch (item) {
    case kHeart:
      PlayEffect(sound, game.SoundEnabled, kSoundHeart);
      progress.Lives = std::min(progress.Lives + 1, 10);
      progress.Score += 1031;
      break;
    case kKey:
      PlayEffect(sound, game.SoundEnabled, kSoundKey);
      ToggleKeyBridges(game);
      progress.Score += 1001;
      break;
    case kClock:
      PlayEffect(sound, game.SoundEnabled, kSoundClock);
      // The bonus is worked out before LevelTicks returns to 0. With 150 of 300 ticks left it is 7
      // * 50 = 350.
      progress.Score += int64_t{7} * (TicksLeft(game) * 100 / TicksAllowed(game));
      game.LevelTicks = 0;
      break;
    case kBubble:
      PlayEffect(sound, game.SoundEnabled, kSoundBubble);
      progress.Bubbles = std::min(progress.Bubbles + 1, 9);
      progress.Score += int64_t{progress.Level} * 1111;
      break;
    case kTreasureA:
      PlayEffect(sound, game.SoundEnabled, kSoundTreasureA);
      progress.Score += 513;
      break;
    case kTreasureB:
      PlayEffect(sound, game.SoundEnabled, kSoundTreasureB);
      progress.Score += 617;
      break;
    default:
      break;
  }
  if (item != kNoItem) {
    // This comes on top of the case above: a heart gives 1031 + 113 = 1144 in all, a key 1001 +
    // 226 = 1227.
    progress.Score += int64_t{113} * item;
    item = kNoItem;
  }
}

void LoseLife(PlayState& game, Machinery& machine) {
  GameProgress& progress = game.progress;
  progress.Lives -= 1;
  // Going from 1 spare life to 0 plays on; going from 0 to -1 ends the game with the checkpoint
  // untouched.
  if (progress.Lives < 0) {
    game.GameState = kStateMenu;
    return;
  }
  progress.Score = progress.CheckpointScore;
  progress.Level = static_cast<int32_t>(progress.CheckpointLevel);
  StartLevel(game);
  DrawStatusPanel(game, machine);
  {
    ComposeOffScreen offScreen(machine.screen);
    DrawPlayfield(game, machine);
    DrawStatusPanel(game, machine);
  }
  DissolveToScreen(machine.screen);
}

void CompleteLevel(PlayState& game) {
  GameProgress& progress = game.progress;
  // Level 3 finished with all its time left and 2 spare lives earns 339 + 623 + 2062 = 3024.
  progress.Score += int64_t{progress.Level} * 113;
  progress.Score += int64_t{7} * (TicksLeft(game) * 89 / TicksAllowed(game));
  progress.Score += int64_t{progress.Lives} * 1031;
  SaveOutgoingLevel(game);
  progress.Level += 1;
  if (progress.Level > game.grid.LevelCount || progress.Homework) {
    // The result takes in the level just finished. Finishing level 20 of 20 leaves 21 in
    // CheckpointLevel.
    progress.CheckpointScore = progress.Score;
    progress.CheckpointLevel = progress.Level;
    game.GameState = kStateMenu;
    return;
  }
  StartLevelBehindIntro(game);
}

void TimeOut(PlayState& game) {
  Layer& floor = game.grid.FloorLayer;
  Layer& items = game.grid.ItemLayer;
  const Player& player = game.player;
  for (int column = 1; column <= kGridSize; ++column) {
    for (int row = 1; row <= kGridSize; ++row) {
      int32_t& code = floor.At(column, row);
      // Rafts, pads and key bridges turn too, so a player standing on one falls through Collapse
      // at the next floor rule.
      if (code != kExit && code != kHole && code != kKeyGap) code = kCrumblingFloor;
      if (code != kExit) items.At(column, row) = kNoItem;
      if ((column == player.FromCol && row == player.FromRow) ||
          (column == player.ToCol && row == player.ToRow))
        items.At(column, row) = kNoItem;
    }
  }
}

}  // namespace kv
