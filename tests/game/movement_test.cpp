/*
 * Runs the player's movement rules tick by tick on small mazes built in the test: walking,
 * jumping, edges, what each floor does, teetering and falling, rafts and teleporters. MovementTest
 * starts from plain floor everywhere; a test then sets single cells, places the player with
 * StandAt, holds or releases keys and calls Step. Results are read from the player's state, the
 * layers, the score and the sound log. StepAndLook also reads the drawn figure back from the
 * screen. Most checks depend on exact tick counts: a walk started on tick 1 arrives on tick 3.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/cell_rules.h"
#include "game/playfield.h"
#include "play_fixture.h"

namespace kv {
namespace {

// The figure sheet as one pixel per frame in colour 150 + frame; returns the frame and the
// place of the figure last drawn, or frame 0 when none was.
struct Figure {
  int frame = 0;
  int x = 0;
  int y = 0;
};

class MovementTest : public PlayFixture {
 protected:
  MovementTest() {
    FillFloor(kPlainFloor);
    // Frames 1 to 33 come out as colours 151 to 183, the range DrawnFigure searches for.
    MakeMarkerSheet(machine.assets.cbw, 33, 150);
  }
  Figure DrawnFigure() {
    const Bitmap& screen = machine.screen.ScreenBuffer;
    // Scans from the top row down and stops at the first pixel in the figure's range; colour 167,
    // for example, is frame 17.
    for (int y = 0; y < screen.Height(); ++y)
      for (int x = 0; x < screen.Width(); ++x)
        if (screen.Row(y)[x] > 150 && screen.Row(y)[x] <= 183)
          return {screen.Row(y)[x] - 150, x, y};
    return {};
  }
  Figure StepAndLook() {
    // Starts from a fresh buffer, so that a figure drawn on an earlier tick can't be found instead
    // of the new one.
    machine.screen.ScreenBuffer.Resize(kScreenWidth, kScreenHeight);
    Step();
    return DrawnFigure();
  }
};

// A key, the direction code it gives, the change in column and row for one cell, and the two
// frames that alternate on the way.
struct WalkCase {
  int key;
  int32_t direction;
  int dc;
  int dr;
  int frames[2];
};

class WalkTest : public MovementTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTest, AHeldKeyWalksOneCellEveryTwoTicksWithItsWalkFrames) {
  const WalkCase& c = GetParam();
  StandAt(5, 5);
  // The key stays down for the whole test, so each arrival starts the next cell within the same
  // tick and the motion never shows as idle.
  Hold(c.key);
  std::vector<int> frames;
  for (int tick = 1; tick <= 6; ++tick) {
    frames.push_back(StepAndLook().frame);
    EXPECT_EQ(game.player.Motion, kWalking);
    EXPECT_EQ(game.player.Direction, c.direction);
    // Arrivals come on ticks 3 and 5; the next cell is the target at once.
    const int done = (tick - 1) / 2;
    // For the right key, ticks 1 and 2 go from column 5 to 6, ticks 3 and 4 from 6 to 7, and ticks
    // 5 and 6 from 7 to 8.
    EXPECT_EQ(game.player.FromCol, 5 + done * c.dc) << tick;
    EXPECT_EQ(game.player.FromRow, 5 + done * c.dr) << tick;
    EXPECT_EQ(game.player.ToCol, 5 + (done + 1) * c.dc) << tick;
    EXPECT_EQ(game.player.ToRow, 5 + (done + 1) * c.dr) << tick;
  }
  const int a = c.frames[0];
  const int b = c.frames[1];
  EXPECT_EQ(frames, (std::vector<int>{a, b, a, b, a, b}));
}

// Two keys serve each direction. The codes are 1 left, 2 right, 3 up and 4 down, and up means a
// smaller row number.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, WalkTest,
    ::testing::Values(WalkCase{kKeyLeft, 1, -1, 0, {9, 10}}, WalkCase{kKeyX, 1, -1, 0, {9, 10}},
                      WalkCase{kKeyRight, 2, 1, 0, {5, 6}}, WalkCase{kKeyD, 2, 1, 0, {5, 6}},
                      WalkCase{kKeyUp, 3, 0, -1, {7, 8}}, WalkCase{kKeyZ, 3, 0, -1, {7, 8}},
                      WalkCase{kKeyDown, 4, 0, 1, {11, 12}}, WalkCase{kKeyC, 4, 0, 1, {11, 12}}));

struct PriorityCase {
  std::vector<int> keys;
  int32_t direction;
};

class KeyPriorityTest : public MovementTest, public ::testing::WithParamInterface<PriorityCase> {};

// Where several keys are held, the winner is pressed last in each case, so a rule that simply took
// the first key pressed would fail here.
TEST_P(KeyPriorityTest, OnlyTheFirstDirectionInPriorityActs) {
  StandAt(5, 5);
  for (int key : GetParam().keys) Hold(key);
  Step();
  EXPECT_EQ(game.player.Direction, GetParam().direction);
}

INSTANTIATE_TEST_SUITE_P(
    LeftRightUpDown, KeyPriorityTest,
    ::testing::Values(PriorityCase{{kKeyUp, kKeyLeft}, 1}, PriorityCase{{kKeyRight, kKeyX}, 1},
                      PriorityCase{{kKeyDown, kKeyUp, kKeyRight}, 2},
                      PriorityCase{{kKeyC, kKeyD}, 2}, PriorityCase{{kKeyDown, kKeyUp}, 3},
                      PriorityCase{{kKeyC, kKeyZ}, 3}, PriorityCase{{kKeyC}, 4}));

// A cell near the edge and the keys held there; with jumpPad set, the move tried is two cells long
// instead of one.
struct EdgeCase {
  int column;
  int row;
  std::vector<int> keys;
  bool jumpPad;
};

class EdgeTest : public MovementTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeTest, AMoveOverTheEdgeLeavesThePlayerIdleOnTheSpot) {
  const EdgeCase& c = GetParam();
  if (c.jumpPad) Floor(c.column, c.row) = kJumpPad;
  StandAt(c.column, c.row);
  for (int key : c.keys) Hold(key);
  // Three ticks are enough for a walk to arrive, so a move wrongly started would show in the
  // player's cell or motion.
  Step(3);
  EXPECT_EQ(game.player.Motion, kIdle);
  EXPECT_EQ(game.player.Direction, kNoDirection);
  EXPECT_EQ(game.player.ToCol, c.column);
  EXPECT_EQ(game.player.ToRow, c.row);
  EXPECT_EQ(game.progress.Score, 0);
}

// Cells run from 1 to 10. A walk left from column 1 would reach 0, and so would a jump left from
// column 2. In the first case the up key alone would lead to the free cell (1, 4), yet left is
// chosen and the player stays.
INSTANTIATE_TEST_SUITE_P(WalksHeldJumpsRefused, EdgeTest,
                         ::testing::Values(
                             // The first key in priority is taken even when it leads nowhere.
                             EdgeCase{1, 5, {kKeyLeft, kKeyUp}, false},
                             EdgeCase{10, 5, {kKeyRight}, false}, EdgeCase{5, 1, {kKeyZ}, false},
                             EdgeCase{10, 10, {kKeyDown, kKeyC}, false},
                             EdgeCase{2, 5, {kKeyLeft}, true},
                             EdgeCase{9, 5, {kKeyRight, kKeyDown}, true},
                             EdgeCase{5, 2, {kKeyUp}, true}, EdgeCase{5, 9, {kKeyDown}, true}));

// The cell between holds both a hole and a treasure, so that entering it would show as a fall, a
// lost item or extra score.
TEST_F(MovementTest, AJumpTakesFourTicksLiftsTwoFourFourTwoAndNeverEntersTheCellJumpedOver) {
  Floor(5, 5) = kJumpPad;
  Floor(6, 5) = kHole;
  Item(6, 5) = kTreasureA;
  StandAt(5, 5);
  Hold(kKeyRight);
  std::vector<int> frames;
  std::vector<int> lifts;
  for (int tick = 1; tick <= 4; ++tick) {
    const Figure figure = StepAndLook();
    // The jump goes on without the key. If the key were still held at the landing on (7, 5), a
    // walk would start at once and the fifth tick would not end idle.
    if (tick == 1) Release(kKeyRight);
    EXPECT_EQ(game.player.Motion, kJumping);
    frames.push_back(figure.frame);
    // At rest on (5, 5) the figure stands at y = 16 x 0 + 134.
    lifts.push_back(134 - figure.y);
  }
  EXPECT_EQ(frames, (std::vector<int>{17, 18, 19, 20}));
  EXPECT_EQ(lifts, (std::vector<int>{2, 4, 4, 2}));
  EXPECT_EQ(TakeSounds("PlayEffect"), std::vector<int>{6});
  Step();
  EXPECT_EQ(game.player.Motion, kIdle);
  EXPECT_EQ(game.player.FromCol, 7);
  EXPECT_EQ(Item(6, 5), kTreasureA);
  EXPECT_EQ(game.progress.Score, 5);  // five ticks of the plain floor landed on
}

TEST_F(MovementTest, ArrivingOnAJumpPadWithAKeyHeldJumpsOnAtOnce) {
  Floor(6, 5) = kJumpPad;
  StandAt(5, 5);
  Hold(kKeyRight);
  // Tick 3 both arrives on column 6 and starts the jump, so the target is already column 8 and
  // Step already counts 1.
  Step(3);
  EXPECT_EQ(game.player.FromCol, 6);
  EXPECT_EQ(game.player.Motion, kJumping);
  EXPECT_EQ(game.player.ToCol, 8);
  EXPECT_EQ(game.player.Step, 1);
}

// Each floor code: what arriving on it does, and what standing on it does.
struct FloorRuleCase {
  int32_t code;
  int32_t arrivalMotion;
  int32_t floorAfterArrival;
  int arrivalSound;  // PlayEffect id, 0 for none
  int32_t restMotion;
  int32_t floorAfterRest;
  int restSound;
};

class FloorRuleTest : public MovementTest, public ::testing::WithParamInterface<FloorRuleCase> {
 protected:
  // A rotator turns (4, 4)'s treasure to (5, 4); a changer changes (6, 5), ahead to the right.
  void PrepareNeighbours() {
    // Lies on the ring of cells around (5, 5), where a turn by the rotator moves it one column to
    // the right.
    Item(4, 4) = kTreasureB;
    // Set explicitly so that a changer has plain floor to turn into a jump pad; for the other
    // codes it must stay as it is.
    Floor(6, 5) = kPlainFloor;
  }
};

TEST_P(FloorRuleTest, Arrival) {
  const FloorRuleCase& c = GetParam();
  Floor(5, 5) = c.code;
  PrepareNeighbours();
  StandAt(4, 5);
  Hold(kKeyRight);
  Step();
  // Released during the walk, so that the arrival finds no key held and shows the floor's own
  // effect, not the next move.
  Release(kKeyRight);
  Step();
  // Drops whatever the first two ticks requested, so that the log holds the arrival's effects
  // alone.
  sounds.requests.clear();
  Step();  // arrives
  EXPECT_EQ(game.player.FromCol, 5);
  EXPECT_EQ(game.player.Motion, c.arrivalMotion);
  EXPECT_EQ(game.player.Direction, kNoDirection);
  // The target equals the cell stood on, which means no further move has begun.
  EXPECT_EQ(game.player.ToCol, 5);
  EXPECT_EQ(Floor(5, 5), c.floorAfterArrival);
  const std::vector<int> effects = TakeSounds("PlayEffect");
  EXPECT_EQ(effects, c.arrivalSound ? std::vector<int>{c.arrivalSound} : std::vector<int>{});
  // Written as an equality of two conditions: the treasure must have moved for the rotator and
  // must not have moved for the other codes.
  EXPECT_EQ(Item(5, 4) == kTreasureB, c.code == kRotator);
  EXPECT_EQ(Floor(6, 5), c.code == kChanger ? kJumpPad : kPlainFloor);
}

TEST_P(FloorRuleTest, Rest) {
  const FloorRuleCase& c = GetParam();
  Floor(5, 5) = c.code;
  PrepareNeighbours();
  StandAt(5, 5);
  // StandAt leaves LastDirection alone, and a changer at rest needs it to know which cell is
  // ahead; 2 is right, hence (6, 5).
  game.player.LastDirection = 2;
  game.FrameTicks = 1;  // the tick stepped to is even
  Step();
  EXPECT_EQ(game.player.Motion, c.restMotion);
  EXPECT_EQ(Floor(5, 5), c.floorAfterRest);
  const std::vector<int> effects = TakeSounds("PlayEffect");
  EXPECT_EQ(effects, c.restSound ? std::vector<int>{c.restSound} : std::vector<int>{});
  EXPECT_EQ(Item(5, 4) == kTreasureB, c.code == kRotator);
  EXPECT_EQ(Floor(6, 5), c.code == kChanger ? kJumpPad : kPlainFloor);
}

// Each row gives the code, then motion, floor and sound after arriving, then the same three after
// resting. Crumbling floor shows kIdle next to kHole because the tick that breaks it does not yet
// react to the hole; teetering follows one tick later. The gap teeters like a hole, while the
// bridge behaves like ordinary floor.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, FloorRuleTest,
    ::testing::Values(FloorRuleCase{kHole, kTeetering, kHole, 0, kTeetering, kHole, 0},
                      FloorRuleCase{kPlainFloor, kIdle, kPlainFloor, 0, kIdle, kPlainFloor, 0},
                      FloorRuleCase{kJumpPad, kIdle, kJumpPad, 0, kIdle, kJumpPad, 0},
                      // No hole ahead: the raft stays where it is, and a raft at rest does nothing.
                      FloorRuleCase{kRaft, kIdle, kRaft, 0, kIdle, kRaft, 0},
                      FloorRuleCase{kRotator, kIdle, kRotator, 16, kIdle, kRotator, 16},
                      FloorRuleCase{kChanger, kIdle, kChanger, 17, kIdle, kChanger, 17},
                      FloorRuleCase{kTeleporter, kTeleporting, kTeleporter, 0, kTeleporting,
                                    kTeleporter, 0},
                      FloorRuleCase{kCrumblingFloor, kIdle, kHole, 4, kIdle, kHole, 4},
                      FloorRuleCase{kDarkFloor, kIdle, kDarkFloor, 0, kIdle, kDarkFloor, 0},
                      FloorRuleCase{kKeyGap, kTeetering, kKeyGap, 0, kTeetering, kKeyGap, 0},
                      FloorRuleCase{kKeyBridge, kIdle, kKeyBridge, 0, kIdle, kKeyBridge, 0},
                      FloorRuleCase{kExit, kExiting, kExit, 0, kExiting, kExit, 0}));

TEST_F(MovementTest, RotatorAndChangerRestOnlyOnEvenTicks) {
  for (int32_t code : {kRotator, kChanger}) {
    Floor(5, 5) = code;
    Floor(6, 5) = kPlainFloor;
    Item(4, 4) = kTreasureB;
    StandAt(5, 5);
    game.player.LastDirection = 2;
    // Step advances the counter before GameStep runs, so starting from 0 the rules see tick 1.
    game.FrameTicks = 0;  // the tick stepped to is odd
    Step();
    EXPECT_EQ(Item(4, 4), kTreasureB) << code;
    EXPECT_EQ(Floor(6, 5), kPlainFloor) << code;
    EXPECT_TRUE(TakeSounds("PlayEffect").empty()) << code;
  }
}

TEST_F(MovementTest, WalkingOverCrumblingFloorLeavesAHoleBehind) {
  Floor(6, 5) = kCrumblingFloor;
  StandAt(5, 5);
  Hold(kKeyRight);
  // Tick 3 arrives on column 6 and breaks the floor, and tick 5 arrives on column 7. With the key
  // held the player is gone before the hole can make him teeter.
  Step(5);
  EXPECT_EQ(Floor(6, 5), kHole);
  EXPECT_EQ(game.player.FromCol, 7);
  EXPECT_EQ(game.player.Motion, kWalking);
  EXPECT_TRUE(Requested("PlayEffect", 4));
}

TEST_F(MovementTest, StoppingOnCrumblingFloorTeetersOnTheNextTick) {
  Floor(6, 5) = kCrumblingFloor;
  StandAt(5, 5);
  Hold(kKeyRight);
  Step();
  Release(kKeyRight);
  // The second of these ticks is the arrival, which breaks the floor but leaves the player idle
  // until the next tick looks at the cell again.
  Step(2);
  EXPECT_EQ(Floor(6, 5), kHole);
  EXPECT_EQ(game.player.Motion, kIdle);
  Step();
  EXPECT_EQ(game.player.Motion, kTeetering);
}

TEST_F(MovementTest, ArrivingOnTheExitWithAKeyHeldStartsNoOtherMove) {
  Floor(6, 5) = kExit;
  StandAt(5, 5);
  Hold(kKeyRight);
  // The exit's rule goes before the held key: the target stays column 6 instead of moving on to 7.
  Step(3);
  EXPECT_EQ(game.player.Motion, kExiting);
  EXPECT_EQ(game.player.ToCol, 6);
  EXPECT_EQ(game.player.Direction, kNoDirection);
}

TEST_F(MovementTest, TeeteringLastsSevenTicksAndTheFallSixteenThenALifeIsLost) {
  game.progress.Level = 1;
  StartLevel(game);  // (6, 6), with a hole at (7, 6)
  // Set after StartLevel and above 1, so that losing one life leaves 2 and restarts the level.
  game.progress.Lives = 3;
  Step(3);  // appears
  EXPECT_EQ(game.player.Motion, kIdle);
  Hold(kKeyRight);
  Step();
  Release(kKeyRight);
  Step(2);
  // An assertion, since the tick counts that follow make sense only if teetering has just begun.
  ASSERT_EQ(game.player.Motion, kTeetering);
  sounds.requests.clear();
  std::vector<int> frames;
  for (int tick = 1; tick <= 7; ++tick) {
    frames.push_back(StepAndLook().frame);
    // The seventh tick still draws a teetering frame, 15, though the motion has already become
    // falling by its end.
    EXPECT_EQ(game.player.Motion, tick < 7 ? kTeetering : kFalling);
  }
  EXPECT_EQ(frames, (std::vector<int>{15, 16, 14, 15, 16, 14, 15}));
  EXPECT_EQ(TakeSounds("PlayEffect"), (std::vector<int>{3, 3, 3, 3}));
  // Fifteen ticks are still the fall, with a single effect; the sixteenth, below, takes the life
  // and puts the player back on the start cell (6, 6).
  Step(15);
  EXPECT_EQ(game.player.Motion, kFalling);
  EXPECT_EQ(game.progress.Lives, 3);
  EXPECT_EQ(TakeSounds("PlayEffect"), std::vector<int>{1});
  Step();
  EXPECT_EQ(game.progress.Lives, 2);
  EXPECT_EQ(game.player.Motion, kAppearing);
  EXPECT_EQ(game.player.FromCol, 6);
}

TEST_F(MovementTest, AppearingTakesTwoTicksAtALevelStartAndOneAfterALostLife) {
  // Step 0 is the longer form and step 1 joins it one tick later, which skips frame 4.
  for (int step : {0, 1}) {
    StandAt(5, 5);
    game.player.Motion = kAppearing;
    game.player.Step = step;
    sounds.requests.clear();
    int ticks = 0;
    std::vector<int> frames;
    while (game.player.Motion == kAppearing) {
      const int frame = StepAndLook().frame;
      // The tick that ends the appearance is counted but its frame is left out, so step 0 gives
      // three ticks and two frames.
      if (game.player.Motion == kAppearing) frames.push_back(frame);
      ++ticks;
    }
    // From step 0 this is 3 ticks, from step 1 it is 2, the closing tick included.
    EXPECT_EQ(ticks, 3 - step);
    EXPECT_EQ(frames, step == 0 ? (std::vector<int>{4, 3}) : (std::vector<int>{3}));
    EXPECT_EQ(TakeSounds("PlayEffect"), std::vector<int>{5});
  }
}

// What lies ahead of a raft on column 3, the column where it must stop, and how many cells it
// passes to get there.
struct RaftCase {
  std::vector<int32_t> ahead;  // floor codes of columns 4 onward on row 5
  int restColumn;
  int cellsCrossed;
};

class RaftTest : public MovementTest, public ::testing::WithParamInterface<RaftCase> {};

TEST_P(RaftTest, TheRaftCarriesThePlayerOverOpenCellsAndRestsOnTheLast) {
  const RaftCase& c = GetParam();
  Floor(3, 5) = kRaft;
  // Index 0 is column 4, the cell next to the raft; cells beyond the list keep the plain floor
  // from the fixture.
  for (size_t i = 0; i < c.ahead.size(); ++i) Floor(4 + static_cast<int>(i), 5) = c.ahead[i];
  StandAt(2, 5);
  Hold(kKeyRight);
  Step();
  // Released before the arrival, so that the held key can't walk the player off the raft.
  Release(kKeyRight);
  Step(2);  // arrives on the raft
  const int64_t walkScore = game.progress.Score;
  EXPECT_EQ(walkScore, 9);  // three ticks toward the raft's code 3
  sounds.requests.clear();
  int ticks = 0;
  // The limit keeps a ride that fails to end from hanging the test; the longest case here needs 57
  // ticks.
  while (game.player.Motion == kRafting && ticks < 200) {
    Step();
    ++ticks;
  }
  // Each cell takes 8 ticks, and the tick that finds no open cell ahead ends the ride.
  EXPECT_EQ(ticks, c.cellsCrossed == 0 ? 0 : 8 * c.cellsCrossed + 1);
  // Player and raft end on the same cell, and the column the raft started from is left as a hole.
  EXPECT_EQ(game.player.FromCol, c.restColumn);
  EXPECT_EQ(game.player.ToCol, c.restColumn);
  EXPECT_EQ(Floor(c.restColumn, 5), kRaft);
  if (c.restColumn != 3) {
    EXPECT_EQ(Floor(3, 5), kHole);
  }
  EXPECT_EQ(game.progress.Score, walkScore);  // a ride earns no movement score
  if (c.cellsCrossed > 0) {
    // One effect for the whole ride, however many cells it crosses.
    EXPECT_EQ(TakeSounds("PlayEffect"), std::vector<int>{13});
  }
}

// Holes and key gaps both count as open. The first line crosses columns 4, 5 and 6 and stops
// before the floor on 7, which takes 8 x 3 + 1 = 25 ticks. With floor right ahead there is no
// ride. The third line runs to the edge at column 10, and the last stops in front of the exit.
INSTANTIATE_TEST_SUITE_P(
    Lines, RaftTest,
    ::testing::Values(RaftCase{{kHole, kHole, kHole, kPlainFloor}, 6, 3},
                      RaftCase{{kPlainFloor}, 3, 0},
                      RaftCase{{kHole, kKeyGap, kHole, kHole, kHole, kHole, kHole}, 10, 7},
                      RaftCase{{kKeyGap, kExit}, 4, 1}));

TEST_F(MovementTest, ARaftCollectsTheItemsOfTheCellsItCrosses) {
  Floor(3, 5) = kRaft;
  Floor(4, 5) = kHole;
  Floor(5, 5) = kHole;
  Item(5, 5) = kTreasureA;
  StandAt(2, 5);
  Hold(kKeyRight);
  Step();
  Release(kKeyRight);
  // Ends as soon as the treasure is gone, with 40 ticks as the limit.
  for (int tick = 0; tick < 40 && Item(5, 5) != kNoItem; ++tick) Step();
  EXPECT_EQ(Item(5, 5), kNoItem);
  // The 9 points come from the walk onto the raft, three ticks at 3 each; the rest comes with the
  // treasure, as the ride itself earns nothing.
  EXPECT_EQ(game.progress.Score, 9 + 1078);
}

TEST_F(MovementTest, ATeleporterNeverLandsOnAHoleAKeyGapOrTheExit) {
  std::set<std::pair<int, int>> landings;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    // The whole maze is rebuilt for each seed, so that no landing can leave a changed cell for the
    // next round.
    FillFloor(kHole);
    for (int row = 1; row <= 10; ++row) Floor(3, row) = kKeyGap;
    for (int column = 1; column <= 10; ++column) Floor(column, 8) = kExit;
    Floor(5, 5) = kTeleporter;
    Floor(1, 1) = kPlainFloor;
    Floor(10, 10) = kChanger;
    game.random.Seed(seed);
    StandAt(5, 5);
    Step(3);  // the rest rule starts the teleport, which shows two frames
    ASSERT_EQ(game.player.Motion, kTeleporting);
    Step();
    const int32_t landed = Floor(game.player.FromCol, game.player.FromRow);
    EXPECT_TRUE(landed != kHole && landed != kKeyGap && landed != kExit) << seed;
    EXPECT_EQ(game.player.ToCol, game.player.FromCol);
    EXPECT_EQ(game.player.LastDirection, kNoDirection);
    landings.insert({game.player.FromCol, game.player.FromRow});
  }
  // Equality checks both sides: no barred cell was reached, and each of the three open cells was,
  // the teleporter's own cell included.
  EXPECT_EQ(landings, (std::set<std::pair<int, int>>{{1, 1}, {5, 5}, {10, 10}}));
}

TEST_F(MovementTest, LandingOnAChangerByTeleportChangesNothing) {
  FillFloor(kHole);
  Floor(5, 5) = kTeleporter;
  Floor(9, 9) = kChanger;
  game.random.Seed(7);
  StandAt(5, 5);
  // A direction is set on purpose, so that the test depends on the teleport clearing it.
  game.player.LastDirection = 2;
  // The teleporter sends the player on until the changer comes up; standing there, the hole
  // ahead to the right would become floor if the changer had a direction.
  for (int tick = 0; tick < 200 && game.player.FromCol != 9; ++tick) Step();
  ASSERT_EQ(game.player.FromCol, 9);
  // Ten ticks in a row include five even ones, on which a changer at rest would act if it had a
  // direction.
  Step(10);
  EXPECT_EQ(game.player.FromCol, 9);
  EXPECT_EQ(Floor(10, 9), kHole);
  EXPECT_EQ(Floor(9, 10), kHole);
}

}  // namespace
}  // namespace kv
