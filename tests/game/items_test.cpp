/*
 * Checks how play changes the score, the lives and the level: collecting items, moving, losing a
 * life, finishing a level and running out of time. StartLevel notes the score and level as a
 * checkpoint; LoseLife goes back to it, CompleteLevel moves it forward, and the end of a game
 * leaves its result there. Some tests call one rule directly, others run whole steps to fix the
 * tick on which something happens. DrawStatusPanel does more than draw: it also crumbles the floor
 * once the time is out, so its place between steps matters.
 */
#include "game/items.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/status_panel.h"
#include "play_fixture.h"

namespace kv {
namespace {

struct ItemCase {
  const char* name;
  int32_t item;
  int32_t level;
  int32_t lives;
  int32_t bubbles;
  // Ticks count up from the level's start. With the limit of 30 used here, the clock runs out at
  // tick 600, which makes 20 ticks to a unit.
  int32_t levelTicks;
  int64_t points;
  // Lives stop at 10 and bubbles at 9, yet the item is still taken and still pays its points.
  int32_t livesAfter;
  int32_t bubblesAfter;
  int32_t levelTicksAfter;
  std::vector<int> sounds;
};

class CollectItemTest : public PlayFixture, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(CollectItemTest, PointsAndEffect) {
  const ItemCase& c = GetParam();
  FillFloor(kPlainFloor);
  game.grid.TimeLimit = 30;
  game.progress.Level = c.level;
  game.progress.Lives = c.lives;
  game.progress.Bubbles = c.bubbles;
  game.progress.Score = 1000;
  game.LevelTicks = c.levelTicks;
  StandAt(5, 5);
  // The item is taken from the cell the player is heading for, not from the one being left, so the
  // target is moved one column on while the player still stands at (5, 5).
  game.player.ToCol = 6;  // heading for the item
  Item(6, 5) = c.item;
  CollectItem(game, machine.sound);
  EXPECT_EQ(game.progress.Score, 1000 + c.points) << c.name;
  EXPECT_EQ(game.progress.Lives, c.livesAfter) << c.name;
  EXPECT_EQ(game.progress.Bubbles, c.bubblesAfter) << c.name;
  EXPECT_EQ(game.LevelTicks, c.levelTicksAfter) << c.name;
  EXPECT_EQ(Item(6, 5), kNoItem) << c.name;
  EXPECT_EQ(TakeSounds("PlayEffect"), c.sounds) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryItem, CollectItemTest,
    ::testing::Values(
        ItemCase{"heart", kHeart, 1, 5, 0, 40, 1144, 6, 0, 40, {15}},
        ItemCase{"heart at 10 lives", kHeart, 1, 10, 0, 40, 1144, 10, 0, 40, {15}},
        ItemCase{"key", kKey, 1, 5, 0, 40, 1227, 5, 0, 40, {7}},
        // 7 x ((450 x 100) div 600) + 3 x 113; the clock starts again from full.
        ItemCase{"clock at 150 of 600", kClock, 1, 5, 0, 150, 864, 5, 0, 0, {12}},
        ItemCase{"clock after the time is out", kClock, 1, 5, 0, 700, 339, 5, 0, 0, {12}},
        ItemCase{"bubble on level 11", kBubble, 11, 5, 2, 40, 12673, 5, 3, 40, {8}},
        ItemCase{"bubble with 9 rescued", kBubble, 11, 5, 9, 40, 12673, 5, 9, 40, {8}},
        ItemCase{"treasure A", kTreasureA, 1, 5, 0, 40, 1078, 5, 0, 40, {2}},
        ItemCase{"treasure B", kTreasureB, 1, 5, 0, 40, 1295, 5, 0, 40, {14}},
        ItemCase{"start marker", kStartMarker, 1, 5, 0, 40, 791, 5, 0, 40, {}},
        ItemCase{"nothing", kNoItem, 1, 5, 0, 40, 0, 5, 0, 40, {}}));

class ItemsTest : public PlayFixture {
 protected:
  ItemsTest() { FillFloor(kPlainFloor); }
};

TEST_F(ItemsTest, AKeySwapsTheLevelsGapsAndBridges) {
  Floor(2, 2) = kKeyGap;
  Floor(3, 3) = kKeyBridge;
  StandAt(5, 5);
  // A standing player's target is their own cell, so here the key can lie under them.
  Item(5, 5) = kKey;
  CollectItem(game, machine.sound);
  EXPECT_EQ(Floor(2, 2), kKeyBridge);
  EXPECT_EQ(Floor(3, 3), kKeyGap);
}

// The first step only sets the move going. The second takes the item while FromCol is still 5, so
// collecting comes before arriving.
TEST_F(ItemsTest, AnItemIsCollectedOneTickAfterTheMoveTowardItBegins) {
  Item(6, 5) = kTreasureA;
  StandAt(5, 5);
  Hold(kKeyRight);
  Step();
  EXPECT_EQ(Item(6, 5), kTreasureA);
  Step();
  EXPECT_EQ(Item(6, 5), kNoItem);
  EXPECT_EQ(game.player.FromCol, 5);
}

// The player starts on the marker and so collects it like an item. It pays 791 on level 4 just as
// in the level 1 case above.
TEST_F(ItemsTest, TheStartMarkerScores791OnTheFirstTickOfEveryLevelStart) {
  game.progress.Level = 4;
  StartLevel(game);
  game.player.Step = 0;
  Step();
  EXPECT_EQ(game.progress.Score, 791);
  EXPECT_EQ(Item(1, 10), kNoItem);
}

struct MoveScoreCase {
  const char* name;
  int32_t fromFloor;
  int32_t targetFloor;
  int ticks;
  int64_t score;
};

class MovementScoreTest : public PlayFixture,
                          public ::testing::WithParamInterface<MoveScoreCase> {};

TEST_P(MovementScoreTest, EveryTickOfAMoveAddsTheTargetsFloorCode) {
  const MoveScoreCase& c = GetParam();
  FillFloor(kPlainFloor);
  Floor(5, 5) = c.fromFloor;
  Floor(6, 5) = c.targetFloor;
  // Both cells to the right get the target's code, so the sum is the same whether the move ends
  // one column on or two.
  Floor(7, 5) = c.targetFloor;
  StandAt(5, 5);
  Hold(kKeyRight);
  Step();
  // The key is let go after the first tick, or the walk would go on into the next cell and add
  // more ticks to the score.
  Release(kKeyRight);
  Step(c.ticks - 1);
  EXPECT_EQ(game.player.Motion, kIdle) << c.name;
  EXPECT_EQ(game.progress.Score, c.score) << c.name;
}

// The score is ticks times floor code. Plain floor is 1, so a walk of 3 ticks gives 3 and a jump
// of 5 ticks gives 5; dark floor is 8, giving 24, and a key bridge is 10, giving 30.
INSTANTIATE_TEST_SUITE_P(
    WalksAndJumps, MovementScoreTest,
    ::testing::Values(MoveScoreCase{"walk onto plain floor", kPlainFloor, kPlainFloor, 3, 3},
                      MoveScoreCase{"jump onto plain floor", kJumpPad, kPlainFloor, 5, 5},
                      MoveScoreCase{"walk onto dark floor", kPlainFloor, kDarkFloor, 3, 24},
                      MoveScoreCase{"walk onto a key bridge", kPlainFloor, kKeyBridge, 3, 30}));

TEST_F(ItemsTest, AHeldWalkAddsTheCodeOfTheCellThenBeingEntered) {
  Floor(6, 5) = kDarkFloor;
  StandAt(5, 5);
  Hold(kKeyRight);
  Step(5);  // three ticks toward (6, 5), two toward (7, 5)
  // The second cell is reached after two more ticks, not three: a walk that carries on is quicker
  // than one begun from standing.
  EXPECT_EQ(game.player.FromCol, 7);
  EXPECT_EQ(game.progress.Score, 3 * 8 + 2 * 1);
}

class LoseLifeTest : public PlayFixture {
 protected:
  LoseLifeTest() {
    game.progress.Level = 2;
    game.progress.Score = 1000;
    game.progress.Lives = 3;
    game.progress.Bubbles = 2;
    // The values set before this call become the checkpoint; those set after it are what LoseLife
    // has to undo or keep.
    StartLevel(game);
    // Play on: points, a rescued bubble, a changed cell, a collected item, a new level number.
    game.progress.Score = 5555;
    game.progress.Bubbles = 3;
    Floor(2, 2) = kHole;
    Item(1, 1) = kNoItem;
    StandAt(4, 9);
    game.player.Motion = kFalling;
  }
};

TEST_F(LoseLifeTest, TheLevelStartsAgainFromItsCheckpoint) {
  const int64_t repaints = machine.screen.Repaints;
  LoseLife(game, machine);
  EXPECT_EQ(game.progress.Lives, 2);
  EXPECT_EQ(game.progress.Score, 1000);
  EXPECT_EQ(game.progress.Level, 2);
  // Rescued bubbles are kept although the score earned since the checkpoint is taken back.
  EXPECT_EQ(game.progress.Bubbles, 3);
  EXPECT_EQ(Floor(2, 2), kPlainFloor);
  EXPECT_EQ(Item(1, 1), kStartMarker);
  EXPECT_EQ(game.player.FromCol, 1);
  EXPECT_EQ(game.player.FromRow, 1);
  EXPECT_EQ(game.player.Motion, kAppearing);
  // A restart goes straight on in play at step 1, while a level brought in by CompleteLevel waits
  // at step 0 behind its intro.
  EXPECT_EQ(game.player.Step, 1);
  EXPECT_EQ(game.GameState, kStatePlay);
  // The restarted level dissolves in, and the screen is drawn into again afterwards.
  EXPECT_EQ(machine.screen.Repaints - repaints, 16);
  EXPECT_EQ(machine.screen.DrawTarget, &machine.screen.ScreenBuffer);
}

TEST_F(LoseLifeTest, TheLastLifeEndsTheGameWithTheCheckpointAsResult) {
  // With 0 lives left the player is on the last one, so the next loss ends the game instead of
  // counting down to -1.
  game.progress.Lives = 0;
  LoseLife(game, machine);
  EXPECT_EQ(game.GameState, kStateMenu);
  EXPECT_EQ(game.progress.CheckpointScore, 1000);
  EXPECT_EQ(game.progress.CheckpointLevel, 2);
  // Nothing else changes.
  EXPECT_EQ(game.progress.Score, 5555);
  EXPECT_EQ(Floor(2, 2), kHole);
  EXPECT_EQ(game.player.Motion, kFalling);
  // Lives are read only after the panel has been drawn, so the 0 has to hold after both calls.
  DrawStatusPanel(game, machine);
  EXPECT_EQ(game.progress.Lives, 0);
}

struct CompleteCase {
  const char* name;
  int32_t level;
  int32_t lives;
  int32_t levelTicks;
  int64_t points;
};

class CompleteLevelTest : public PlayFixture, public ::testing::WithParamInterface<CompleteCase> {};

TEST_P(CompleteLevelTest, LevelTimeAndLivesBonus) {
  const CompleteCase& c = GetParam();
  game.progress.Level = c.level;
  StartLevel(game);
  game.progress.Score = 2000;
  game.progress.Lives = c.lives;
  game.LevelTicks = c.levelTicks;
  CompleteLevel(game);
  EXPECT_EQ(game.progress.Score, 2000 + c.points) << c.name;
}

// The bonus is 113 per level, 7 times the share of time left out of 89, rounded down, and 1031 per
// life. Level 1 at tick 300 of 600 with 5 lives: 113 + 7 x 44 + 5155 = 5576. Past the end of the
// time the share stays 0 and does not go negative.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, CompleteLevelTest,
                         ::testing::Values(CompleteCase{"level 1 at tick 300 with 5 lives", 1, 5,
                                                        300, 5576},
                                           CompleteCase{"at tick 0", 1, 0, 0, 113 + 623},
                                           CompleteCase{"at tick 600", 1, 0, 600, 113},
                                           CompleteCase{"after the time is out", 1, 0, 900, 113},
                                           CompleteCase{"level 5 with 2 lives at tick 150 of 300",
                                                        5, 2, 150, 565 + 7 * 44 + 2062}));

TEST_F(ItemsTest, CompletingALevelShowsTheNextOnesIntro) {
  game.progress.Level = 3;
  StartLevel(game);
  Floor(5, 5) = kRaft;  // the finished maze as the player left it
  StandAt(4, 1);
  game.player.Motion = kExiting;
  // A copy is needed because CompleteLevel loads level 4 into the grid. The finished maze, raft
  // included, must then be found in outgoing.
  const Layer finished = game.grid.FloorLayer;
  CompleteLevel(game);
  EXPECT_EQ(game.GameState, kStateLevelIntro);
  EXPECT_EQ(game.progress.Level, 4);
  EXPECT_EQ(game.progress.CheckpointLevel, 4);
  EXPECT_EQ(game.progress.CheckpointScore, game.progress.Score);
  EXPECT_EQ(game.outgoing.FloorLayer, finished);
  EXPECT_EQ(game.grid.LevelName, "time to jump");
  EXPECT_EQ(game.player.FromCol, 1);
  EXPECT_EQ(game.player.FromRow, 10);
  EXPECT_EQ(game.player.Motion, kAppearing);
  EXPECT_EQ(game.player.Step, 0);
}

// Level 12 has no maze: the number past the last level marks a finished game, and the checkpoint
// carries it with the final score, bonus included.
TEST_F(ItemsTest, CompletingTheLastLevelEndsTheGameOnLevel12) {
  game.progress.Level = 11;
  StartLevel(game);
  game.progress.Score = 90000;
  CompleteLevel(game);
  EXPECT_EQ(game.GameState, kStateMenu);
  EXPECT_EQ(game.progress.Level, 12);
  EXPECT_EQ(game.progress.CheckpointLevel, 12);
  EXPECT_EQ(game.progress.CheckpointScore, game.progress.Score);
  EXPECT_GT(game.progress.Score, 90000);
}

// A homework game ends after its one level although more levels follow, and its score must read 0
// once the panel has been drawn.
TEST_F(ItemsTest, AHomeworkLevelEndsTheGameWithScore0) {
  game.progress.Level = 5;
  game.progress.Homework = true;
  StartLevel(game);
  game.progress.Score = 4000;
  CompleteLevel(game);
  EXPECT_EQ(game.GameState, kStateMenu);
  EXPECT_EQ(game.progress.Level, 6);
  DrawStatusPanel(game, machine);
  EXPECT_EQ(game.progress.Score, 0);
}

class TimeOutTest : public PlayFixture {
 protected:
  TimeOutTest() {
    game.grid.TimeLimit = 30;
    FillFloor(kPlainFloor);
    const int32_t codes[] = {kHole,      kPlainFloor, kJumpPad,    kRaft,
                             kRotator,   kChanger,    kTeleporter, kCrumblingFloor,
                             kDarkFloor, kKeyGap,     kKeyBridge,  kExit};
    for (int i = 0; i < 12; ++i) {
      // The first ten codes fill row 1 and the last two start row 2: i = 10 gives (1, 2) and i =
      // 11 gives (2, 2).
      Floor(1 + i % 10, 1 + i / 10) = codes[i];
      Item(1 + i % 10, 1 + i / 10) = kTreasureA;
    }
    StandAt(5, 5);
  }
};

// The clock ends at tick 600, and the floor holds for one more unit of 20 ticks: 619 changes
// nothing, 620 does.
TEST_F(TimeOutTest, TheFloorCrumblesFromTick620OfA30UnitLevel) {
  game.LevelTicks = 619;
  DrawStatusPanel(game, machine);
  EXPECT_EQ(Floor(2, 1), kPlainFloor);
  EXPECT_EQ(Item(2, 1), kTreasureA);
  game.LevelTicks = 620;
  DrawStatusPanel(game, machine);
  // Holes, key gaps and exits keep their code; the other nine, key bridges among them, end as
  // crumbling floor.
  const int32_t after[] = {kHole,           kCrumblingFloor, kCrumblingFloor, kCrumblingFloor,
                           kCrumblingFloor, kCrumblingFloor, kCrumblingFloor, kCrumblingFloor,
                           kCrumblingFloor, kKeyGap,         kCrumblingFloor, kExit};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(Floor(1 + i % 10, 1 + i / 10), after[i]) << i;
    // Only the item on the exit survives.
    EXPECT_EQ(Item(1 + i % 10, 1 + i / 10), after[i] == kExit ? kTreasureA : kNoItem) << i;
  }
}

// The step only begins the move, so the bubble is still there when the panel clears it, and the
// next step finds nothing to collect.
TEST_F(TimeOutTest, AnItemOnTheExitThePlayerHeadsForIsRemovedNotCollected) {
  Floor(6, 5) = kExit;
  Item(6, 5) = kBubble;
  game.LevelTicks = 700;
  Hold(kKeyRight);
  Step();
  EXPECT_EQ(Item(6, 5), kBubble);
  DrawStatusPanel(game, machine);
  EXPECT_EQ(Item(6, 5), kNoItem);
  const int64_t score = game.progress.Score;
  Step();
  EXPECT_EQ(game.progress.Score, score + kExit);  // movement only
  EXPECT_EQ(game.progress.Bubbles, 0);
}

// The panel sweeps the maze again each time it is drawn, not once at tick 620, so floor that
// appears later crumbles too.
TEST_F(TimeOutTest, WhatAChangerBringsCrumblesAtTheNextPanel) {
  game.LevelTicks = 700;
  DrawStatusPanel(game, machine);
  Floor(3, 3) = kPlainFloor;
  DrawStatusPanel(game, machine);
  EXPECT_EQ(Floor(3, 3), kCrumblingFloor);
}

}  // namespace
}  // namespace kv
