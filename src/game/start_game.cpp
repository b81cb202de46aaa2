/*
 * Resets the progress for a new game, starts the first level behind its intro, then composes one
 * picture off screen and dissolves to it.
 */
#include "game/start_game.h"

#include "game/levels.h"
#include "game/machinery.h"
#include "game/play_state.h"
#include "game/playfield.h"
#include "graphics/dissolve.h"

namespace kv {

void StartGameAt(PlayState& game, Machinery& machine, int32_t firstLevel, bool homework) {
  // An empty maze is what the first intro slides away.
  game.grid.FloorLayer.Fill(0);
  game.grid.ItemLayer.Fill(0);
  GameProgress& progress = game.progress;
  progress.Homework = homework;
  // SaveOutgoingLevel runs with the number one below the first level, and the increment after it
  // lands on firstLevel: for 1, Level goes 0, then 1.
  progress.Level = firstLevel - 1;
  progress.Score = 0;
  progress.Bubbles = 0;
  progress.Lives = 5;
  SaveOutgoingLevel(game);
  progress.Level += 1;
  StartLevelBehindIntro(game);
  {
    // DrawTarget is read after offScreen is constructed, and the block ends offScreen's life
    // before the dissolve.
    ComposeOffScreen offScreen(machine.screen);
    Bitmap& target = *machine.screen.DrawTarget;
    const AssetCatalogue& assets = machine.assets;
    DrawSprite(assets.field9, 1, target, assets.field9.OffsetX, assets.field9.OffsetY);
    for (int index = 1; index <= kStarCount; ++index) MoveStar(game, machine.screen, index);
    DrawSprite(assets.fm6, 1, target, assets.fm6.OffsetX, assets.fm6.OffsetY);
  }
  DissolveToScreen(machine.screen);
  StopSound(machine.sound);
}

}  // namespace kv
