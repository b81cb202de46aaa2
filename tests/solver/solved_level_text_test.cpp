/*
 * Checks that a solver's result survives being written as one line of text and read back, and that
 * a spoiled line is refused. Two hand-made results, a found way and a search stopped by the clock,
 * go through WriteSolvedLevel and ReadSolvedLevel and are compared field by field. The damage test
 * first pins the exact text of the found way, then feeds the reader spoiled variants of it.
 */
#include "solver/solved_level_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

// DamagedLinesAreRefused spells these values out as text, so a change here needs one there: the
// four holds become the count 4 and the pairs 3 39, 4 39, 9 40, 14 37.
SolvedLevel Found() {
  SolvedLevel solved;
  Walkthrough& way = solved.walkthrough;
  way.found = true;
  way.stop = Walkthrough::Stop::kFound;
  way.holds = {{3, 39}, {4, 39}, {9, 40}, {14, 37}};
  way.completionFrame = 15;
  way.gameStateAfter = 2;
  way.levelAfter = 2;
  way.score = 8865;
  way.lives = 6;
  way.situations = 13;
  solved.used.greed = 4;
  solved.used.keepCrumblingFloor = true;
  solved.used.maxSituations = 600'000;
  solved.cpuSeconds = 1.25;
  return solved;
}

SolvedLevel NotFound() {
  SolvedLevel solved;
  solved.walkthrough.stop = Walkthrough::Stop::kClock;
  solved.walkthrough.situations = 3'000'000;
  solved.used.maxSituations = 3'000'000;
  // The line carries time in whole microseconds (1.25 s is written 1250000), so this value uses
  // its last digit.
  solved.cpuSeconds = 20.000001;
  return solved;
}

void ExpectSame(const SolvedLevel& read, const SolvedLevel& written) {
  const Walkthrough& a = read.walkthrough;
  const Walkthrough& b = written.walkthrough;
  EXPECT_EQ(a.found, b.found);
  EXPECT_EQ(a.stop, b.stop);
  // Stops this helper before the loop, which indexes both lists by the length of the first.
  ASSERT_EQ(a.holds.size(), b.holds.size());
  for (size_t i = 0; i < a.holds.size(); ++i) {
    EXPECT_EQ(a.holds[i].frame, b.holds[i].frame);
    EXPECT_EQ(a.holds[i].key, b.holds[i].key);
  }
  EXPECT_EQ(a.completionFrame, b.completionFrame);
  EXPECT_EQ(a.gameStateAfter, b.gameStateAfter);
  EXPECT_EQ(a.levelAfter, b.levelAfter);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.lives, b.lives);
  EXPECT_EQ(a.situations, b.situations);
  EXPECT_EQ(read.used.greed, written.used.greed);
  EXPECT_EQ(read.used.keepCrumblingFloor, written.used.keepCrumblingFloor);
  EXPECT_EQ(read.used.maxSituations, written.used.maxSituations);
  EXPECT_NEAR(read.cpuSeconds, written.cpuSeconds, 1e-6);
}

TEST(SolvedLevelText, AFoundWayAndAFailedSearchReadBackAsWritten) {
  for (const SolvedLevel& solved : {Found(), NotFound()}) {
    const std::optional<SolvedLevel> read = ReadSolvedLevel(WriteSolvedLevel(solved));
    ASSERT_TRUE(read.has_value()) << WriteSolvedLevel(solved);
    ExpectSame(*read, solved);
  }
}

// A verdict comes from another program: anything but a whole, well-formed line is refused.
TEST(SolvedLevelText, DamagedLinesAreRefused) {
  const std::string good = WriteSolvedLevel(Found());
  const std::string head = "kv-solved 1 1 0 15 2 2 8865 6 13 4 1 600000 1250000 ";
  // The variants below are built from this text. If the format changed unnoticed, they would be
  // refused for the wrong reason.
  ASSERT_EQ(good, head + "4 3 39 4 39 9 40 14 37");
  // The first 11 characters are "kv-solved 1", so substr(11) keeps all that follows the format
  // number. Cutting three characters removes " 37" and leaves frame 14 without its key.
  const std::string damaged[] = {
      "",
      "kv-solved 2" + good.substr(11),                           // another format
      good.substr(0, good.size() - 3),                           // cut inside the holds
      good + " 5",                                               // a number too many
      head + "5 3 39 4 39 9 40 14 37",                           // more holds said than given
      head + "-1",                                               // a negative count
      head + "100001",                                           // beyond any level's frames
      "kv-solved 1 2 0 15 2 2 8865 6 13 4 1 600000 1250000 0",   // found is 0 or 1
      "kv-solved 1 1 4 15 2 2 8865 6 13 4 1 600000 1250000 0",   // no such stop
      "kv-solved 1 1 0 15x 2 2 8865 6 13 4 1 600000 1250000 0",  // not a number
      "kv-solved 1 1 0 15 2 2 8865 6 13 4 1 600000 -5 0",        // time runs forward
      "kv-solved 1 1 0 99999999999999999999 2 2 8865 6 13 4 1 600000 1 0",  // overflow
  };
  for (const std::string& line : damaged) EXPECT_FALSE(ReadSolvedLevel(line)) << line;
}

}  // namespace
}  // namespace kv
