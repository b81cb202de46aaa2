/*
 * Checks what DrawGrid, DrawPlayer and MoveStar put on the screen, by reading single pixels back.
 * PlayfieldTest replaces the sheets with one-pixel markers whose colour ranges don't overlap, so a
 * colour tells both the sheet and the frame. Tests set cells and the player, call Draw and look at
 * computed places. StarTest instead fills the screen with one sky colour and moves a single star.
 */
#include "game/playfield.h"

#include <gtest/gtest.h>

#include "play_fixture.h"

namespace kv {
namespace {

// Tiles, items and the figure as one-pixel markers: tile frame f shows as colour 100 + f.
class PlayfieldTest : public PlayFixture {
 protected:
  PlayfieldTest() {
    FillFloor(kPlainFloor);
    MakeMarkerSheet(machine.assets.brk09, 22, 100);
    MakeMarkerSheet(machine.assets.heart, 7, 130);
    machine.assets.heart.OffsetX = 352;  // items then land on their tile's x
    MakeMarkerSheet(machine.assets.treas10, 16, 200);
    MakeMarkerSheet(machine.assets.cbw, 33, 150);
    StandAt(1, 1);
  }
  uint8_t Pixel(int x, int y) const { return GetPixel(machine.screen.ScreenBuffer, x, y); }
  // The colour at the top-left corner of a cell's tile.
  uint8_t TileAt(int column, int row, int dy = 0) const {
    // For (10, 1) this gives x = 32 x 11 - 64 = 288 and y = 16 x -9 + 202 = 58. A larger column
    // goes right and up, a larger row right and down.
    return Pixel(32 * (column + row) - 64, 16 * (row - column) + 202 + dy);
  }
  void Draw() { DrawGrid(game, machine, 0, game.grid.FloorLayer, game.grid.ItemLayer); }
};

TEST_F(PlayfieldTest, TilesStandOnTheDiamondWithTheirFloorsFrames) {
  game.TileFrames[kPlainFloor] = 3;
  Floor(10, 1) = kExit;
  Floor(1, 10) = kRotator;
  Floor(10, 10) = kHole;
  Floor(5, 5) = kKeyBridge;
  Floor(6, 6) = kChanger;
  // The bubble replaces the changer's own tile, so the cell must not show the changer's frame.
  Item(6, 6) = kBubble;
  Draw();
  EXPECT_EQ(Pixel(0, 202), 103);     // (1, 1): plain floor in style 2
  EXPECT_EQ(Pixel(288, 58), 121);    // (10, 1): exit
  EXPECT_EQ(Pixel(288, 346), 115);   // (1, 10): rotator
  EXPECT_EQ(Pixel(576, 202), 0);     // (10, 10): a hole has no tile
  EXPECT_EQ(TileAt(5, 5, -2), 108);  // a key bridge stands 2 pixels higher
  EXPECT_EQ(TileAt(6, 6), 122);      // a bubble's cell shows tile 22
}

TEST_F(PlayfieldTest, AnItemOnAHoleIsStillDrawnOutOfStepWithItsNeighbours) {
  Floor(4, 4) = kHole;
  Item(4, 4) = kHeart;
  Item(4, 5) = kHeart;
  // For (4, 4) the sum is 47, which gives frame 6 and colour 136; for (4, 5) it is 48, which gives
  // frame 1 and colour 131.
  game.FrameTicks = 3;
  Draw();
  // Heart frames are (10 x column + row + FrameTicks) mod 6 + 1, drawn at X - 352 + hx.
  EXPECT_EQ(Pixel(32 * 8, 16 * 0 + 16), 130 + (47 % 6) + 1);
  EXPECT_EQ(Pixel(32 * 9, 16 * 1 + 16), 130 + (48 % 6) + 1);
}

TEST_F(PlayfieldTest, OnDarkFloorOnlyThePlayersDarkTileIsDrawnButItemsStay) {
  Floor(3, 3) = kDarkFloor;
  Floor(4, 4) = kDarkFloor;
  Floor(7, 7) = kDarkFloor;
  Item(7, 7) = kTreasureA;
  machine.assets.treas10.OffsetX = 0;
  MakeMarkerSheet(machine.assets.heart, 7, 130);  // hx, hy 0: treasure at X - 353, Y + 18
  StandAt(3, 3);
  game.player.ToCol = 4;
  game.player.ToRow = 4;  // heading for dark floor
  Draw();
  // The cell headed for is the one shown, not the one being left, so (3, 3) stays black.
  EXPECT_EQ(TileAt(4, 4), 116);
  EXPECT_EQ(TileAt(3, 3), 0);
  EXPECT_EQ(TileAt(7, 7), 0);
  // Here 77 mod 16 is 13, so frame 14 shows as colour 214 at x 95.
  EXPECT_EQ(Pixel(32 * 14 - 353, 18), 200 + (77 % 16) + 1);
  // Outside play every tile is drawn.
  game.GameState = kStateLevelIntro;
  Draw();
  EXPECT_EQ(TileAt(3, 3), 116);
  EXPECT_EQ(TileAt(7, 7), 116);
}

TEST_F(PlayfieldTest, AJumpPadIsPressedAtRestAndThroughTheFirstTwoTicksOfAJump) {
  Floor(2, 2) = kJumpPad;
  StandAt(2, 2);
  for (int step : {0, 1, 2, 4}) {
    game.player.Step = step;
    Draw();
    const bool pressed = step <= 1;
    EXPECT_EQ(TileAt(2, 2), pressed ? 109 : 110) << step;
    // Sink is set by drawing the maze, so DrawGrid changes the player as well as the screen.
    EXPECT_EQ(game.player.Sink, pressed ? 2 : 0) << step;
  }
}

TEST_F(PlayfieldTest, CrumblingFloorTremblesOnlyAtOffset0) {
  Floor(5, 5) = kCrumblingFloor;
  int trembles = 0;
  for (int i = 0; i < 400; ++i) {
    // Without a fresh buffer, the marker of an earlier draw would remain and hide a tremble.
    machine.screen.ScreenBuffer.Resize(kScreenWidth, kScreenHeight);
    Draw();
    // A tremble moves the tile one pixel down, so the marker is at dy 1 and missing at dy 0.
    if (TileAt(5, 5, 1) == 120 && TileAt(5, 5) != 120) ++trembles;
  }
  EXPECT_GT(trembles, 5);
  // At 1 in 20, 400 draws give about 20, well inside both limits.
  EXPECT_LT(trembles, 50);  // about 1 in 20
  for (int i = 0; i < 100; ++i) {
    machine.screen.ScreenBuffer.Resize(kScreenWidth, kScreenHeight);
    DrawGrid(game, machine, 40, game.grid.FloorLayer, game.grid.ItemLayer);
    ASSERT_EQ(TileAt(5, 5, 40), 120);
  }
}

TEST_F(PlayfieldTest, TheFigureStandsOnItsCellWhateverTheSheetsOffset) {
  machine.assets.cbw.OffsetX = 7;
  machine.assets.cbw.OffsetY = -5;
  StandAt(4, 7);
  // Has to come before DrawPlayer, which is given the ScreenX and ScreenY worked out here.
  PlacePlayerSprite(game, machine.assets);
  DrawPlayer(game, machine, 1, game.player.ScreenX, game.player.ScreenY);
  EXPECT_EQ(Pixel(32 * 11 - 110, 16 * 3 + 134), 151);
}

TEST_F(PlayfieldTest, EveryWalkingFrameOffersAFootstep) {
  // Frames 5 to 12 are the ones used for walking in the four directions.
  for (int frame = 1; frame <= 33; ++frame) {
    DrawPlayer(game, machine, frame, 100, 100);
    const bool walking = frame >= 5 && frame <= 12;
    EXPECT_EQ(sounds.requests.size(), walking ? 1u : 0u) << frame;
    for (const SoundRequest& r : sounds.requests) {
      EXPECT_STREQ(r.op, "PlayIfIdle");
      EXPECT_TRUE(r.id == 16 || r.id == 17 || r.id == 18);
    }
    sounds.requests.clear();
  }
}

class StarTest : public PlayFixture {
 protected:
  // MoveStar counts from 1, so its star 1 is element 0 here.
  Star& First() { return game.stars[0]; }
  void Sky(uint8_t colour) {
    Bitmap& screen = machine.screen.ScreenBuffer;
    for (int y = 0; y < screen.Height(); ++y)
      for (int x = 0; x < screen.Width(); ++x) screen.Row(y)[x] = colour;
  }
};

TEST_F(StarTest, StarsDriftAlongTheMazeAndShowOnlyOnTheDarkSky) {
  // The values are colour base, x, y and speed. Speed 7 moves the star 3 down and 6 across, to
  // (106, 53).
  First() = {23, 100, 50, 7};
  Sky(115);
  MoveStar(game, machine.screen, 1);
  EXPECT_EQ(First().X, 106);
  EXPECT_EQ(First().Y, 53);
  EXPECT_EQ(GetPixel(machine.screen.ScreenBuffer, 106, 53), 26);
  Sky(118);
  MoveStar(game, machine.screen, 1);
  // The star has moved on to (112, 56), but this sky colour is left untouched.
  EXPECT_EQ(GetPixel(machine.screen.ScreenBuffer, 112, 56), 118);
}

TEST_F(StarTest, DuringTheIntroStarsFallStraightDownSlowly) {
  game.GameState = kStateLevelIntro;
  // Speed 16 gives 3 down and nothing across here, while in play speed 7 already moves that far
  // down.
  First() = {23, 100, 50, 16};
  MoveStar(game, machine.screen, 1);
  EXPECT_EQ(First().X, 100);
  EXPECT_EQ(First().Y, 53);
}

TEST_F(StarTest, AStarLeavingTheScreenStartsAgainOnTheLeftOrTopEdge) {
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    game.random.Seed(seed);
    // One move at speed 4 takes y from 398 to 400, just past the last row, 399.
    First() = {40, 300, 398, 4};
    MoveStar(game, machine.screen, 1);
    EXPECT_EQ(First().ColourBase, 23);
    EXPECT_TRUE(First().X == 0 || First().Y == 0);
    EXPECT_GE(First().Speed, 2);
    EXPECT_LE(First().Speed, 16);
  }
}

TEST_F(StarTest, AStarOnTheEdgesIsNotDrawn) {
  // Each moves (two across, one down at speed 2) onto x 0, y 0 or x 640.
  const Star onEdges[] = {{23, -2, 50, 2}, {23, 100, -1, 2}, {23, 638, 100, 2}};
  for (const Star& star : onEdges) {
    Sky(112);
    First() = star;
    MoveStar(game, machine.screen, 1);
    EXPECT_TRUE(First().X == 0 || First().Y == 0 || First().X == 640);
    // The whole picture is searched, since a star drawn from x 640 could turn up somewhere other
    // than its own place.
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 640; ++x) ASSERT_EQ(GetPixel(machine.screen.ScreenBuffer, x, y), 112);
  }
}

}  // namespace
}  // namespace kv
