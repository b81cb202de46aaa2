/*
 * Checks how the floor rearranges itself: a ring of neighbours turns by one place, the cell ahead
 * of the player changes its code, and key gaps and bridges swap. The tests write codes straight
 * into the grid, call one rule and read the grid back; only the changer test runs whole steps,
 * because its rhythm is counted in ticks. Cells are named column first, then row, both from 1.
 */
#include "game/cell_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "play_fixture.h"

namespace kv {
namespace {

using Cell = std::pair<int, int>;

struct RingCase {
  const char* name;
  Cell centre;
  // Each labelled neighbour and the cell its label must have moved to.
  std::vector<std::pair<Cell, Cell>> moves;
  std::vector<Cell> bubbles;  // neighbours holding a bubble
};

class RotateRingTest : public PlayFixture, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RotateRingTest, TheRingTurnsOnePlace) {
  const RingCase& c = GetParam();
  FillFloor(kPlainFloor);
  // Labels that no rule gives a cell, on both layers.
  std::map<Cell, int32_t> labels;
  // Floors get labels from 101 and items from 201, so contents that strayed from one layer to the
  // other would show.
  int32_t label = 100;
  for (const auto& move : c.moves) labels[move.first] = ++label;
  for (const auto& [cell, value] : labels) {
    Floor(cell.first, cell.second) = value;
    Item(cell.first, cell.second) = value + 100;
  }
  for (const Cell& cell : c.bubbles) Item(cell.first, cell.second) = kBubble;
  RotateRing(game, machine.sound, c.centre.first, c.centre.second);
  // The old labels must come from the map, as the turn has overwritten the grid. In the bubble
  // case the third move has label 103: it leaves (6, 6) and must turn up at (4, 6), past the
  // bubble at (5, 6).
  for (const auto& [from, to] : c.moves) {
    EXPECT_EQ(Floor(to.first, to.second), labels[from]) << c.name;
    EXPECT_EQ(Item(to.first, to.second), labels[from] + 100) << c.name;
  }
  for (const Cell& cell : c.bubbles) EXPECT_EQ(Item(cell.first, cell.second), kBubble) << c.name;
  EXPECT_EQ(TakeSounds("PlayEffect"), std::vector<int>{16});
}

INSTANTIATE_TEST_SUITE_P(
    CornerEdgeBubble, RotateRingTest,
    ::testing::Values(
        // The three neighbours of the left corner: below, lower right, right.
        RingCase{"corner", {1, 1}, {{{2, 2}, {1, 2}}, {{2, 1}, {2, 2}}, {{1, 2}, {2, 1}}}, {}},
        // Five at the lower left edge.
        RingCase{"edge",
                 {1, 5},
                 {{{2, 6}, {1, 6}},
                  {{2, 5}, {2, 6}},
                  {{2, 4}, {2, 5}},
                  {{1, 4}, {2, 4}},
                  {{1, 6}, {1, 4}}},
                 {}},
        // A bubble on a later neighbour stays; the others close up around it.
        RingCase{"bubble",
                 {5, 5},
                 {{{4, 5}, {4, 4}},
                  {{4, 6}, {4, 5}},
                  {{6, 6}, {4, 6}},
                  {{6, 5}, {6, 6}},
                  {{6, 4}, {6, 5}},
                  {{5, 4}, {6, 4}},
                  {{4, 4}, {5, 4}}},
                 {{5, 6}}}));

// Unlike the bubble at (5, 6) above, one at (4, 4) travels with the ring. It moves on to (5, 4),
// and the empty item cell behind it moves into (4, 4).
TEST(RotateRing, AFirstNeighbourWithABubbleStillTakesPart) {
  PlayState game;
  Machinery machine;
  game.grid.ItemLayer.At(4, 4) = kBubble;
  RotateRing(game, machine.sound, 5, 5);
  EXPECT_EQ(game.grid.ItemLayer.At(5, 4), kBubble);
  EXPECT_EQ(game.grid.ItemLayer.At(4, 4), kNoItem);
}

class ChangeAheadTest : public PlayFixture {
 protected:
  ChangeAheadTest() { FillFloor(kPlainFloor); }
};

TEST_F(ChangeAheadTest, StandingOnAChangerCyclesTheCellAheadEverySecondTick) {
  Floor(5, 5) = kChanger;
  Floor(5, 4) = kHole;  // ahead when the player came moving up (row - 1)
  StandAt(5, 5);
  game.player.LastDirection = 3;
  game.FrameTicks = 1;
  std::vector<int32_t> codes;
  for (int tick = 0; tick < 24; ++tick) {
    Step();
    // Sampling after steps 1, 3, 5 and so on catches each new code once, so 24 steps give 12
    // codes.
    if (tick % 2 == 0) codes.push_back(Floor(5, 4));
  }
  // The hole, code 0, becomes 1 on the first step. After 10 the cycle returns to 0, so a changer
  // never brings an exit.
  EXPECT_EQ(codes, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));
}

struct ChangeCase {
  const char* name;
  int column;
  // 2 looks toward column + 1, 3 toward row - 1, and 0 means no direction, so no cell is ahead.
  int32_t lastDirection;
  int32_t ahead;  // floor code of the cell ahead, (column + 1, 5)
  int32_t after;
  bool sound;
};

class ChangeExceptionTest : public ChangeAheadTest,
                            public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeExceptionTest, ChangesTheCellAheadOrNothing) {
  const ChangeCase& c = GetParam();
  // Column 10 is the maze's right edge. Column 11 has no cell to set or read, so that case checks
  // only the cell behind and the silence.
  if (c.column < 10) Floor(c.column + 1, 5) = c.ahead;
  game.player.LastDirection = c.lastDirection;
  ChangeAhead(game, machine.sound, c.column, 5);
  if (c.column < 10) {
    EXPECT_EQ(Floor(c.column + 1, 5), c.after) << c.name;
  }
  EXPECT_EQ(Floor(c.column - 1, 5), kPlainFloor) << c.name;
  EXPECT_EQ(TakeSounds("PlayEffect").size(), c.sound ? 1u : 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeExceptionTest,
                         ::testing::Values(ChangeCase{"exit ahead", 5, 2, kExit, kExit, false},
                                           ChangeCase{"outside", 10, 2, 0, 0, false},
                                           ChangeCase{"no direction", 5, 0, kPlainFloor,
                                                      kPlainFloor, false},
                                           ChangeCase{"key gap", 5, 2, kKeyGap, kKeyBridge, true},
                                           ChangeCase{"key bridge", 5, 2, kKeyBridge, kHole, true},
                                           ChangeCase{"hole", 5, 2, kHole, kPlainFloor, true}));

TEST(ToggleKeyBridges, SwapsEveryGapAndBridgeAndNothingElse) {
  PlayState game;
  Machinery machine;
  Layer& floor = game.grid.FloorLayer;
  floor.Fill(kPlainFloor);
  // Gaps and bridges start out together, so a swap made as two replacing passes, one after the
  // other, would leave a single kind and fail here.
  floor.At(2, 3) = kKeyGap;
  floor.At(9, 9) = kKeyGap;
  floor.At(7, 8) = kKeyBridge;
  floor.At(5, 5) = kHole;
  floor.At(1, 10) = kExit;
  ToggleKeyBridges(game);
  EXPECT_EQ(floor.At(2, 3), kKeyBridge);
  EXPECT_EQ(floor.At(9, 9), kKeyBridge);
  EXPECT_EQ(floor.At(7, 8), kKeyGap);
  EXPECT_EQ(floor.At(5, 5), kHole);
  EXPECT_EQ(floor.At(1, 10), kExit);
  EXPECT_EQ(floor.At(4, 4), kPlainFloor);
}

}  // namespace
}  // namespace kv
