/*
 * Runs whole frames through RunFrame on a state prepared by InitGame, and checks which screen the
 * game is in and how many repaints a frame makes. Repaints are compared as differences, so those
 * made before the frame don't count.
 */
#include <gtest/gtest.h>

#include "game/level_clock.h"
#include "play_fixture.h"
#include "shell/init_game.h"
#include "shell/run_frame.h"

namespace kv {
namespace {

class PlayFrameTest : public PlayFixture {
 protected:
  PlayFrameTest() {
    // InitGame ends on the title screen, so the play state has to be set after it.
    InitGame(game, machine);
    game.GameState = kStatePlay;
  }
};

TEST_F(PlayFrameTest, InitGameLeavesLevel1ReadyWithThePlayerOnItsStart) {
  // A separate state is needed here, because the fixture has already changed GameState on its own.
  PlayState fresh;
  Machinery freshMachine;
  InitGame(fresh, freshMachine);
  EXPECT_EQ(fresh.GameState, kStateTitle);
  EXPECT_EQ(fresh.grid.LevelName, "Start");
  EXPECT_EQ(fresh.player.FromCol, 6);
  EXPECT_EQ(fresh.player.FromRow, 6);
  EXPECT_EQ(fresh.player.Motion, kAppearing);
}

TEST_F(PlayFrameTest, APlayFrameStepsThePlayerAndRepaintsOnce) {
  const int64_t repaints = machine.screen.Repaints;
  RunFrame(game, machine);
  EXPECT_EQ(game.progress.Score, 791);
  EXPECT_EQ(machine.screen.Repaints - repaints, 1);
  EXPECT_EQ(game.GameState, kStatePlay);
}

TEST_F(PlayFrameTest, EEndsTheGameWithoutARepaint) {
  game.keys.SetKeyDown(kKeyE);
  const int64_t repaints = machine.screen.Repaints;
  RunFrame(game, machine);
  EXPECT_EQ(game.GameState, kStateMenu);
  // The end-of-game decision brings the menu in with its dissolve (16 pictures); the frame
  // itself adds no repaint after a change of screen.
  EXPECT_EQ(machine.screen.Repaints - repaints, 16);
}

TEST_F(PlayFrameTest, TheClockWrapsAfter65536TicksAndShowsTheFullTimeAgain) {
  // The first frame counts to 65535 and the second wraps to 0, which gives back level 1's full
  // limit of 30.
  game.LevelTicks = 65534;
  RunFrame(game, machine);
  EXPECT_LT(ClockUnitsLeft(game), 0);  // time out: the bar is a single column
  EXPECT_NE(GetPixel(machine.screen.ScreenBuffer, 153, 326), 51);
  RunFrame(game, machine);
  EXPECT_EQ(game.LevelTicks, 0);
  EXPECT_EQ(ClockUnitsLeft(game), 30);
  EXPECT_EQ(GetPixel(machine.screen.ScreenBuffer, 97, 326), 51);
}

TEST_F(PlayFrameTest, TheIntroFrameHandsOverToPlay) {
  game.GameState = kStateLevelIntro;
  const int64_t repaints = machine.screen.Repaints;
  RunFrame(game, machine);
  EXPECT_EQ(game.GameState, kStatePlay);
  // The whole intro runs inside a single frame, and that frame adds no repaint of its own.
  EXPECT_EQ(machine.screen.Repaints - repaints, 89);
}

}  // namespace
}  // namespace kv
