/*
 * Paints the play picture from back to front: backdrop, stars, the maze with its items and, in
 * separate calls from the movement code, the figure. DrawGrid has to run before DrawPlayer,
 * because it leaves in the player's Sink how far a pressed jump pad lowers the figure. Drawing
 * also moves the stars, starts sounds and takes numbers from the game's own random generator, so
 * adding, dropping or reordering a draw can change the play that follows.
 */
#include "game/playfield.h"

#include "game/cell_codes.h"
#include "game/machinery.h"
#include "game/play_sounds.h"
#include "game/play_state.h"
#include "game/tile_placement.h"
#include "platform/screen_size.h"

namespace kv {

namespace {

// Restarts a star that has left the screen on the left or the top edge.
void RestartStar(Star& star, Random& random) {
  star.ColourBase = 23;
  // Speeds run from 2 to 16, so Speed / 2 is 1 to 8 and MoveStar paints a restarted star in
  // colours 24 to 31, higher for faster stars.
  star.Speed = random.Next(15) + 2;
  if (random.Next(2) != 0) {
    star.X = 0;
    star.Y = random.Next(kScreenHeight);
  } else {
    star.X = random.Next(kScreenWidth);
    star.Y = 0;
  }
}

// The frame of each item kind the cell shows now.
int ItemFrame(PlayState& game, int column, int row, int32_t item) {
  // Neighbouring items of one kind animate out of step.
  const int phase = 10 * column + row + game.FrameTicks;
  switch (item) {
    case kHeart:
      return phase % 6 + 1;
    case kKey:
      return phase % 10 + 1;
    case kClock:
      return phase % 12 + 1;
    case kBubble: {
      // The captive bubble's picture follows how many have been rescued already.
      const int frame = 1 + 2 * game.progress.Bubbles;
      // With two rescued the frame is 5, and about one draw in a hundred shows 6 instead.
      return game.random.Next(100) == 0 ? frame + 1 : frame;
    }
    case kTreasureA:
    case kTreasureB:
      return phase % 16 + 1;
    default:  // nothing, or the start marker, which is never seen
      return 0;
  }
}

}  // namespace

void DrawItemFrame(const AssetCatalogue& assets, Bitmap& target, int32_t item, int frame,
                   int column, int row, int offset) {
  // Each item's sheet and place; every item but the clock is placed by Heart.cnz's offsets.
  struct ItemLook {
    int32_t item;
    SpriteSheet AssetCatalogue::*sheet;
    ItemPlace place;
    SpriteSheet AssetCatalogue::*placedBy;
  };
  static constexpr ItemLook kLooks[] = {
      {kHeart, &AssetCatalogue::heart, kHeartPlace, &AssetCatalogue::heart},
      {kKey, &AssetCatalogue::key, kKeyPlace, &AssetCatalogue::heart},
      {kClock, &AssetCatalogue::clsm, kClockPlace, &AssetCatalogue::clsm},
      {kTreasureA, &AssetCatalogue::treas10, kTreasureAPlace, &AssetCatalogue::heart},
      {kTreasureB, &AssetCatalogue::treas11r, kTreasureBPlace, &AssetCatalogue::heart},
  };
  const auto draw = [&](const SpriteSheet& sheet, int shown, ItemPlace place,
                        const SpriteSheet& placedBy) {
    const ScreenSpot corner =
        ItemCorner(place, placedBy.OffsetX, placedBy.OffsetY + offset, column, row);
    DrawSprite(sheet, shown, target, corner.x, corner.y);
  };
  // A bubble takes two sprites, the shadow first so that the bubble covers it, which the
  // one-sprite table cannot express.
  if (item == kBubble) {
    draw(assets.sh, 2, kBubbleShadowPlace, assets.heart);
    draw(assets.cbxxx, frame, kBubblePlace, assets.heart);
    return;
  }
  for (const ItemLook& look : kLooks)
    if (look.item == item) draw(assets.*look.sheet, frame, look.place, assets.*look.placedBy);
}

void DrawPlayfield(PlayState& game, Machinery& machine) {
  const SpriteSheet& backdrop = machine.assets.field9;
  DrawSprite(backdrop, 1, *machine.screen.DrawTarget, backdrop.OffsetX, backdrop.OffsetY);
  for (int index = 1; index <= kStarCount; ++index) MoveStar(game, machine.screen, index);
  DrawGrid(game, machine, 0, game.grid.FloorLayer, game.grid.ItemLayer);
}

void MoveStar(PlayState& game, Screen& screen, int index) {
  Star& star = game.stars[index - 1];
  if (game.GameState == kStateLevelIntro) {
    star.Y += star.Speed / 5;
  } else {
    // Halving before doubling keeps the path at exactly two across for one down: a Speed of 5
    // moves 4 and 2. In the intro, stars only sink, and those slower than 5 stand still.
    star.X += 2 * (star.Speed / 2);
    star.Y += star.Speed / 2;
  }
  if (star.Y >= kScreenHeight || star.X > kScreenWidth) RestartStar(star, game.random);
  // A star just restarted has a coordinate of 0 and stays unseen until it has moved inside the
  // edge.
  if (star.X <= 0 || star.Y <= 0) return;
  Bitmap& target = *screen.DrawTarget;
  // Only the dark blues of the sky take a star.
  const uint8_t sky = GetPixel(target, star.X, star.Y);
  if (sky >= 112 && sky <= 117)
    PutPixel(target, star.X, star.Y, static_cast<uint8_t>(star.ColourBase + star.Speed / 2));
}

void DrawGrid(PlayState& game, Machinery& machine, int offset, const Layer& floor,
              const Layer& items) {
  Player& player = game.player;
  player.Sink = 0;
  // Heading for or standing on dark floor puts out the other dark floor tiles.
  const bool darkRoom =
      game.GameState == kStatePlay && floor.At(player.ToCol, player.ToRow) == kDarkFloor;
  Bitmap& target = *machine.screen.DrawTarget;
  // Higher columns and lower rows lie further up the screen, so this order lets nearer tiles and
  // items overlap those behind them.
  for (int column = kGridSize; column >= 1; --column) {
    for (int row = 1; row <= kGridSize; ++row) {
      const int32_t code = floor.At(column, row);
      const int32_t item = items.At(column, row);
      const bool isTarget = column == player.ToCol && row == player.ToRow;
      if (!(darkRoom && code == kDarkFloor && !isTarget)) {
        // TileFrames has 12 entries, so a floor code must lie in 0..11.
        int frame = game.TileFrames[code];
        if (item == kBubble) frame = kBubbleTileFrame;
        // The pad stays pressed while the player stands on it and through step 1 of the jump, and
        // springs back from step 2.
        if (column == player.FromCol && row == player.FromRow && player.Step <= 1 &&
            code == kJumpPad) {
          frame -= 1;
          player.Sink = 2;
        }
        int dy = 0;
        // The offset is tested first, so a shifted maze neither trembles nor uses up a random
        // number here.
        if (offset == 0 && code == kCrumblingFloor && game.random.Next(20) == 0) dy = 1;
        if (code == kKeyBridge) dy = -kKeyBridgeLift;
        const ScreenSpot corner = TileCorner(column, row);
        DrawSprite(machine.assets.brk09, frame, target, corner.x, corner.y + offset + dy);
      }
      DrawItemFrame(machine.assets, target, item, ItemFrame(game, column, row, item), column, row,
                    offset);
    }
  }
}

void PlacePlayerSprite(PlayState& game, const AssetCatalogue& assets) {
  Player& player = game.player;
  const SpriteSheet& figure = assets.cbw;
  // The anchor comes from the cell being left, so it changes cell only when the finished move
  // copies To into From; rafting adds its own shift afterwards.
  const ScreenSpot anchor =
      FigureAnchor(player.FromCol, player.FromRow, figure.OffsetX, figure.OffsetY);
  player.ScreenX = anchor.x;
  player.ScreenY = anchor.y;
}

void DrawPlayer(PlayState& game, Machinery& machine, int frame, int x, int y) {
  const Player& player = game.player;
  // A Sink of 2 cancels the lift of 2 at step 1 of a jump, and leaves 2 of the 4 at step 2.
  y += player.Sink;
  if (player.Motion == kJumping) {
    if (player.Step == 1) PlayEffect(machine.sound, game.SoundEnabled, kSoundJump);
    // The arc of a jump over its four steps.
    switch (player.Step) {
      case 1:
      case 4:
        y -= 2;
        break;
      case 2:
      case 3:
        y -= 4;
        break;
      default:
        break;
    }
  }
  // The second number is drawn only when the first is not 0, giving the three sounds odds of a
  // half, a quarter and a quarter.
  if (frame >= 5 && frame <= 12) {
    // Every tick of walking offers one of three footsteps.
    if (game.random.Next(2) == 0)
      PlayIfIdle(machine.sound, game.SoundEnabled, kSoundFootstep);
    else if (game.random.Next(2) == 0)
      PlayIfIdle(machine.sound, game.SoundEnabled, kSoundChange);
    else
      PlayIfIdle(machine.sound, game.SoundEnabled, kSoundRotate);
  }
  DrawFigure(machine.assets, *machine.screen.DrawTarget, frame, x, y);
}

void DrawFigure(const AssetCatalogue& assets, Bitmap& target, int frame, int x, int y) {
  DrawSprite(assets.sh, frame, target, x + assets.sh.OffsetX - 1, y + assets.sh.OffsetY);
  DrawSprite(assets.cbw, frame, target, x + assets.cbw.OffsetX - 1, y + assets.cbw.OffsetY);
}

}  // namespace kv
