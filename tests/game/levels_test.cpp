/*
 * Checks what StartLevel loads for a level number, what StartGameAt resets for a new game, and how
 * LevelIntro brings a maze onto the screen. The StartLevel tests use a bare PlayState and read its
 * grid, player and progress back. The StartGameTest group adds a headless host, so that paced
 * repaints can be counted and the visible picture read. Where the intro is tested, StartGameAt or
 * CompleteLevel runs first, since the intro works on the mazes they leave in the state.
 */
#include "game/levels.h"

#include <gtest/gtest.h>

#include "game/items.h"
#include "game/level_intro.h"
#include "game/start_game.h"
#include "graphics/palette.h"
#include "platform/headless_host.h"
#include "play_fixture.h"

namespace kv {
namespace {

// A level number asked for and what loading it must give; level and loaded differ where the number
// is out of range.
struct LoadCase {
  int32_t level;
  int32_t loaded;
  const char* name;
  int startColumn;
  int startRow;
  int32_t timeLimit;
  int32_t plainTile;
};

class LoadLevelTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadLevelTest, ClampsFindsTheStartAndSetsTheStyle) {
  const LoadCase& c = GetParam();
  PlayState game;
  Machinery machine;
  // Not zero beforehand, so the zero expected below shows that StartLevel resets the clock.
  game.LevelTicks = 77;
  game.progress.Level = c.level;
  StartLevel(game);
  EXPECT_EQ(game.progress.Level, c.loaded);
  EXPECT_EQ(game.grid.LevelName, c.name);
  EXPECT_EQ(game.grid.StartCol, c.startColumn);
  EXPECT_EQ(game.grid.StartRow, c.startRow);
  EXPECT_EQ(game.grid.TimeLimit, c.timeLimit);
  EXPECT_EQ(game.grid.LevelCount, 11);
  EXPECT_EQ(game.TileFrames[kPlainFloor], c.plainTile);
  EXPECT_EQ(game.LevelTicks, 0);
  // The player appears on the start cell, and the marker waits there to be collected.
  EXPECT_EQ(game.grid.ItemLayer.At(c.startColumn, c.startRow), kStartMarker);
  EXPECT_EQ(game.player.FromCol, c.startColumn);
  EXPECT_EQ(game.player.ToRow, c.startRow);
  EXPECT_EQ(game.player.Motion, kAppearing);
  EXPECT_EQ(game.player.Step, 1);
  EXPECT_EQ(game.progress.CheckpointLevel, c.level);  // taken before the clamp
}

// Numbers below 1 load level 1 and 12 loads level 11, the last one. The final value is the tile
// frame for plain floor, which follows the level's style: 3 on level 6, 4 on levels 7 and 8, 1 on
// the others here.
INSTANTIATE_TEST_SUITE_P(Levels, LoadLevelTest,
                         ::testing::Values(LoadCase{0, 1, "Start", 6, 6, 30, 1},
                                           LoadCase{-5, 1, "Start", 6, 6, 30, 1},
                                           LoadCase{5, 5, "Dark Room", 10, 10, 15, 1},
                                           LoadCase{6, 6, "Sea snake", 1, 10, 15, 3},
                                           LoadCase{7, 7, "Hidden Way", 5, 5, 15, 4},
                                           LoadCase{8, 8, "Magic Room", 1, 1, 30, 4},
                                           LoadCase{9, 9, "sokoban", 9, 2, 15, 1},
                                           LoadCase{10, 10, "Change", 1, 1, 60, 1},
                                           LoadCase{11, 11, "Wheaty", 10, 9, 30, 1},
                                           LoadCase{12, 11, "Wheaty", 10, 9, 30, 1}));

TEST(StartLevel, HomeworkTakesTheBubbleOffLevel11) {
  for (bool homework : {false, true}) {
    PlayState game;
    Machinery machine;
    game.progress.Level = 11;
    game.progress.Homework = homework;
    StartLevel(game);
    EXPECT_EQ(game.grid.ItemLayer.At(10, 1), homework ? kNoItem : kBubble);
    // The exit is there in both modes; homework removes just the item on top of it.
    EXPECT_EQ(game.grid.FloorLayer.At(10, 1), kExit);
  }
}

TEST(StartLevel, ARestartBringsBackEveryChangedCellAndItem) {
  PlayState game;
  Machinery machine;
  game.progress.Level = 1;
  StartLevel(game);
  // Saved before the fills spoil both layers, as the reference for the second load.
  const LevelGrid fresh = game.grid;
  game.grid.FloorLayer.Fill(kHole);
  game.grid.ItemLayer.Fill(kNoItem);
  StartLevel(game);
  EXPECT_EQ(game.grid.FloorLayer, fresh.FloorLayer);
  EXPECT_EQ(game.grid.ItemLayer, fresh.ItemLayer);
}

class StartGameTest : public PlayFixture {
 protected:
  // None of the leftover progress values is zero, so the zero checks in the tests pass only if
  // StartGameAt overwrites them.
  StartGameTest() {
    host.SetClockSeed(1);
    AttachHost(machine, &host);
    game.GameState = kStateMenu;
    // Left over from a game before.
    game.progress = {123456, 9, 1, 4, true, 5, 5};
  }
  HeadlessHost host;
};

// Which game the menu's items start is the menu's to choose (menu_test).
TEST_F(StartGameTest, AnOrdinaryGameBeginsOnLevel1WithNothingLeftFromTheLastGame) {
  // Differs from the level passed in, so level 1 below shows that the argument decides.
  game.ChosenLevel = 7;
  StartGameAt(game, machine, 1, /*homework=*/false);
  EXPECT_EQ(game.GameState, kStateLevelIntro);
  EXPECT_EQ(game.progress.Level, 1);
  EXPECT_EQ(game.progress.Lives, 5);
  EXPECT_EQ(game.progress.Score, 0);
  EXPECT_EQ(game.progress.Bubbles, 0);
  EXPECT_FALSE(game.progress.Homework);
  EXPECT_EQ(game.progress.CheckpointScore, 0);
  EXPECT_EQ(game.progress.CheckpointLevel, 1);
  // The intro slides an empty maze away.
  Layer empty;
  EXPECT_EQ(game.outgoing.FloorLayer, empty);
  EXPECT_EQ(game.outgoing.ItemLayer, empty);
  EXPECT_EQ(game.player.FromCol, 6);
  EXPECT_EQ(game.player.ToCol, 6);
  EXPECT_EQ(game.player.Motion, kAppearing);
  // StartLevel on its own leaves Step at 1; a new game has 0, which makes the appearance one tick
  // longer.
  EXPECT_EQ(game.player.Step, 0);
  EXPECT_EQ(machine.screen.DrawTarget, &machine.screen.ScreenBuffer);
  EXPECT_TRUE(Requested("StopSound", -1));
}

TEST_F(StartGameTest, AHomeworkGameBeginsOnItsLevel) {
  StartGameAt(game, machine, 11, /*homework=*/true);
  EXPECT_EQ(game.progress.Level, 11);
  EXPECT_TRUE(game.progress.Homework);
  EXPECT_EQ(game.grid.ItemLayer.At(10, 1), kNoItem);
}

TEST_F(StartGameTest, TheIntroShows89PicturesAndEndsInPlayWithAFullClock) {
  StartGameAt(game, machine, 1, /*homework=*/false);
  // A clock already running, so that the zero after the intro must come from the intro.
  game.LevelTicks = 5;
  const int paced = host.PacedRepaintCount();
  sounds.requests.clear();
  LevelIntro(game, machine);
  EXPECT_EQ(host.PacedRepaintCount() - paced, 89);
  EXPECT_EQ(game.GameState, kStatePlay);
  EXPECT_EQ(game.LevelTicks, 0);
  EXPECT_EQ(game.IntroOffset, 0);
  EXPECT_EQ(TakeSounds("PlayEffect"), std::vector<int>{11});
}

TEST_F(StartGameTest, BetweenLevels5And6TheNewMazeComesInInItsOwnStyle) {
  MakeMarkerSheet(machine.assets.brk09, 22, 100);
  game.progress.Homework = false;
  game.progress.Level = 5;
  StartLevel(game);
  // Level 5's exit brings level 6 in.
  CompleteLevel(game);
  // The maze sliding out keeps level 5's style while level 6 already sits in the grid.
  EXPECT_EQ(game.outgoing.FloorStyle, 0);
  LevelIntro(game, machine);
  EXPECT_EQ(game.TileFrames[kPlainFloor], 3);
  // The last picture has the new maze at offset -4: its plain start cell (1, 10) in tile 3.
  const int x = 32 * 11 - 64;
  // Column plus row is 11 and row minus column is 9, so the pixel is x 288, y 342.
  const int y = 16 * 9 + 202 - 4;
  const uint32_t* palette = kPalette.data();
  EXPECT_EQ(host.VisibleRgb()[static_cast<size_t>(y) * 640 + x], palette[103]);
}

}  // namespace
}  // namespace kv
