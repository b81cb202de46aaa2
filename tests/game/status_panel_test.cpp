/*
 * Checks what DrawStatusPanel does to the picture and to the game state. A test sets fields of the
 * shared game, draws the panel into the machine's screen buffer, then reads back single pixels or
 * the fields the call has changed. The call is more than drawing: it also limits the lives, can
 * zero the score and advances PanelTicks, so values a test reads afterwards may differ from those
 * it set. Marker sheets colour frame f as base + f, so a pixel tells which frame was drawn.
 */
#include "game/status_panel.h"

#include <gtest/gtest.h>

#include "play_fixture.h"

namespace kv {
namespace {

class StatusPanelTest : public PlayFixture {
 protected:
  StatusPanelTest() {
    FillFloor(kPlainFloor);
    StandAt(5, 5);
  }
  uint8_t Pixel(int x, int y) const { return GetPixel(machine.screen.ScreenBuffer, x, y); }
};

// The bar ends at column 153 and loses width on its left. With 20 ticks to each unit of timeLimit,
// 30 gives 600 ticks; at levelTicks 300 the width is 300 x 57 div 600 = 28, so firstColumn is 154
// - 28 = 126.
struct BarCase {
  int32_t timeLimit;
  int32_t levelTicks;
  // The draw advances the count before choosing the colour: 1 here is judged as 2, which is even.
  int32_t panelTicksBefore;
  int firstColumn;  // the bar spans firstColumn..153, or only 154 when empty
  uint8_t colour;
};

class ClockBarTest : public StatusPanelTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ClockBarTest, WidthAndColour) {
  const BarCase& c = GetParam();
  game.grid.TimeLimit = c.timeLimit;
  game.LevelTicks = c.levelTicks;
  game.PanelTicks = c.panelTicksBefore;
  DrawStatusPanel(game, machine);
  const int lastColumn = c.firstColumn == 154 ? 154 : 153;
  // The scan reaches past the bar on all four sides, so a bar one pixel too large fails as well as
  // one too small.
  for (int y = 325; y <= 341; ++y) {
    for (int x = 90; x <= 160; ++x) {
      const bool inBar = y >= 326 && y <= 340 && x >= c.firstColumn && x <= lastColumn;
      ASSERT_EQ(Pixel(x, y), inBar ? c.colour : 0) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ClockBarTest,
    ::testing::Values(BarCase{30, 0, 0, 97, 51},      // full: 57 wide
                      BarCase{30, 300, 0, 126, 51},   // 300 x 57 div 600 = 28
                      BarCase{15, 200, 0, 135, 51},   // 100 x 57 div 300 = 19
                      BarCase{30, 494, 0, 144, 51},   // exactly 10
                      BarCase{30, 500, 1, 145, 4},    // 9: red on even panel ticks
                      BarCase{30, 500, 0, 145, 1},    // and dark on odd ones
                      BarCase{30, 590, 1, 154, 4},    // 10 x 57 below 600: one column
                      BarCase{30, 700, 0, 154, 1}));  // time out

TEST_F(StatusPanelTest, HomeworkKeepsTheScoreAt0) {
  game.progress.Homework = true;
  game.progress.Score = 1234;
  DrawStatusPanel(game, machine);
  EXPECT_EQ(game.progress.Score, 0);
  game.progress.Homework = false;
  // The draw above wrote 0 into the score itself, so it has to be set again.
  game.progress.Score = 1234;
  DrawStatusPanel(game, machine);
  EXPECT_EQ(game.progress.Score, 1234);
}

// Lives of 12 are cut to 10, and the tenth heart lands at 203 - 16 x 9 = 59. Column 43 is where an
// eleventh would stand.
TEST_F(StatusPanelTest, HeartsRunLeftFrom203AndLivesStayWithin0And10) {
  MakeMarkerSheet(machine.assets.heart, 7, 130);
  game.progress.Lives = 12;
  DrawStatusPanel(game, machine);
  EXPECT_EQ(game.progress.Lives, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Pixel(203 - 16 * i, 361), 137) << i;
  EXPECT_EQ(Pixel(43, 361), 0);
  // The hearts are dithered while drawn, so this checks that the shared sheet is handed back in
  // its normal mode.
  EXPECT_EQ(machine.assets.heart.DrawMode, kDrawNormal);
  game.progress.Lives = -1;
  DrawStatusPanel(game, machine);
  EXPECT_EQ(game.progress.Lives, 0);
}

TEST_F(StatusPanelTest, HeartsAreDitheredButBlinkSolidWhileThePlayerFalls) {
  // A two-pixel heart: its odd-square pixel shows only when drawn solid.
  SpriteSheet& heart = machine.assets.heart;
  MakeMarkerSheet(heart, 7, 130);
  heart.Picture.Resize(2, 7);
  // Each frame is one row high, so row f - 1 is the whole of frame f. All have the same colour, so
  // the result does not depend on which frame is shown.
  for (int f = 1; f <= 7; ++f) heart.Picture.Row(f - 1)[0] = heart.Picture.Row(f - 1)[1] = 137;
  heart.FrameWidth = 2;
  game.progress.Lives = 1;
  for (int32_t motion : {kIdle, kFalling}) {
    for (int32_t before : {0, 1}) {
      game.player.Motion = motion;
      game.PanelTicks = before;
      machine.screen.ScreenBuffer.Resize(kScreenWidth, kScreenHeight);
      DrawStatusPanel(game, machine);
      // PanelTicks is read after the draw has advanced it: a falling player with 1 before gives 2,
      // a solid heart.
      const bool solid = motion == kFalling && game.PanelTicks % 2 == 0;
      EXPECT_EQ(Pixel(203, 361), 137);  // 203 + 361 is even
      EXPECT_EQ(Pixel(204, 361), solid ? 137 : 0) << motion << " " << before;
    }
  }
}

// Bubble i shows frame i + 1. Seven fit in the row at y 325, 30 apart going left from 590; the
// eighth and ninth start again at 590 in the row at y 260.
TEST_F(StatusPanelTest, RescuedBubblesFillTheLowerRowThenTheUpper) {
  MakeMarkerSheet(machine.assets.cbxxxs, 9, 220);
  MakeMarkerSheet(machine.assets.fldKbrd2, 1, 240);
  machine.assets.fldKbrd2.OffsetX = 300;
  machine.assets.fldKbrd2.OffsetY = 380;
  game.progress.Bubbles = 9;
  DrawStatusPanel(game, machine);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Pixel(590 - 30 * i, 325), 221 + i) << i;
  EXPECT_EQ(Pixel(590, 260), 228);
  EXPECT_EQ(Pixel(560, 260), 229);
  EXPECT_EQ(Pixel(300, 380), 0);  // the keyboard hint shows only before the first rescue
  game.progress.Bubbles = 0;
  DrawStatusPanel(game, machine);
  EXPECT_EQ(Pixel(300, 380), 241);
}

// The count keeps to 16 bits. Going from 65535 to 0 is still odd to even, so blinking by parity
// does not stumble at the wrap.
TEST_F(StatusPanelTest, PanelTicksWrapAfter65535) {
  game.PanelTicks = 65535;
  DrawStatusPanel(game, machine);
  EXPECT_EQ(game.PanelTicks, 0);
}

}  // namespace
}  // namespace kv
