/*
 * Slides the maze just left out of view while the next one follows 360 behind it, painting each
 * picture afresh. LevelIntro owns the loop and the offset, and DrawIntroFrame paints the two mazes
 * where that offset puts them. The old maze comes from game.outgoing and the new one from
 * game.grid, so both must be filled, and GameState must differ from kStatePlay, before the call.
 * The sheets' draw mode and the plain-floor tile frame are shared state, switched between the
 * mazes within each picture.
 */
#include "game/level_intro.h"

#include <array>
#include <cstring>

#include "game/cell_codes.h"
#include "game/decimal_text.h"
#include "game/machinery.h"
#include "game/play_sounds.h"
#include "game/play_state.h"
#include "game/playfield.h"
#include "game/status_panel.h"

namespace kv {

namespace {

// 360 in steps of 4 makes 90 steps; the last one ends the slide undrawn, so offsets 4 to 356 are
// shown.
constexpr int kSlideDistance = 360;
constexpr int kSlideStep = 4;

// The sheets of a maze, drawn half-transparent for the maze that leaves.
void SetMazeDrawMode(AssetCatalogue& assets, uint16_t mode) {
  for (SpriteSheet* sheet :
       {&assets.brk09, &assets.heart, &assets.key, &assets.treas10, &assets.treas11r, &assets.clsm})
    sheet->DrawMode = mode;
}

void DrawIntroFrame(PlayState& game, Machinery& machine) {
  AssetCatalogue& assets = machine.assets;
  Bitmap& target = *machine.screen.DrawTarget;
  DrawSprite(assets.field9, 1, target, assets.field9.OffsetX, assets.field9.OffsetY);
  for (int index = 1; index <= kStarCount; ++index) MoveStar(game, machine.screen, index);

  // Both mazes draw plain floor through this one entry, so it holds the old style for the first
  // DrawGrid and the new one for the second; the new value then stays for play.
  game.TileFrames[kPlainFloor] = game.outgoing.FloorStyle + 1;
  SetMazeDrawMode(assets, kDrawDithered);
  DrawGrid(game, machine, game.IntroOffset, game.outgoing.FloorLayer, game.outgoing.ItemLayer);
  game.TileFrames[kPlainFloor] = game.grid.FloorStyle + 1;
  SetMazeDrawMode(assets, kDrawNormal);
  DrawGrid(game, machine, game.IntroOffset - kSlideDistance, game.grid.FloorLayer,
           game.grid.ItemLayer);

  DrawStatusPanel(game, machine);
  ShadeBox(target, 220, 175, 200, 50);
  FrameBox(target, 220, 175, 200, 50, 3);
  // "Level " and the number, composed on the stack.
  static constexpr std::string_view kWord = "Level ";
  const DecimalText number(game.progress.Level);
  std::array<char, 32> title{};
  std::memcpy(title.data(), kWord.data(), kWord.size());
  std::memcpy(title.data() + kWord.size(), number.View().data(), number.View().size());
  DrawTextCentred(assets.fnt6SCB, 320, 185,
                  std::string_view(title.data(), kWord.size() + number.View().size()), target);
  DrawTextCentred(assets.fnt6SYB, 320, 203, game.grid.LevelName, target);
  // Holds the level clock at zero, so the slide costs no level time.
  game.LevelTicks = 0;
  DrawSprite(assets.frUp3, 1, target, assets.frUp3.OffsetX, assets.frUp3.OffsetY);
  DrawSprite(assets.frLf2, 1, target, assets.frLf2.OffsetX, assets.frLf2.OffsetY);
  DrawSprite(assets.frRt2, 1, target, assets.frRt2.OffsetX, assets.frRt2.OffsetY);
  RepaintDrawTarget(machine.screen, /*paced=*/true);
}

}  // namespace

void LevelIntro(PlayState& game, Machinery& machine) {
  PlayEffect(machine.sound, game.SoundEnabled, kSoundLevelIntro);
  while (game.GameState != kStatePlay) {
    game.IntroOffset += kSlideStep;
    // At or past the full distance, so that no starting offset can run the slide forever.
    if (game.IntroOffset >= kSlideDistance) {
      game.IntroOffset = 0;
      game.GameState = kStatePlay;
      game.LevelTicks = 0;
    } else {
      DrawIntroFrame(game, machine);
    }
  }
}

}  // namespace kv
