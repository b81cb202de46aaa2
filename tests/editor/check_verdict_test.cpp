/*
 * Checks the sentence VerdictText makes of a solver's result without running a search: each
 * VerdictCase row goes through Solved into a hand-filled SolvedLevel, and the whole text is
 * compared.
 */
#include "editor/check_verdict.h"

#include <gtest/gtest.h>

#include "base/key_table.h"

namespace kv {
namespace {

struct VerdictCase {
  Walkthrough::Stop stop;
  int64_t completionFrame;
  size_t holds;
  // Nonzero only in the kSituations row, whose text quotes it without digit separators.
  int64_t maxSituations;
  const char* text;
};

SolvedLevel Solved(const VerdictCase& c) {
  SolvedLevel solved;
  solved.walkthrough.found = c.stop == Walkthrough::Stop::kFound;
  solved.walkthrough.stop = c.stop;
  solved.walkthrough.completionFrame = c.completionFrame;
  // The holds are all alike, as the text tells only their number: 7 give "7 moves", one the
  // singular.
  solved.walkthrough.holds.resize(c.holds, KeyHold{1, kKeyRight});
  solved.used.maxSituations = c.maxSituations;
  // The same in each row, but only the kClock text shows it, as 20 whole seconds; the first row's
  // 11 seconds are its 200 frames of 55 ms.
  solved.cpuSeconds = 20.4;
  return solved;
}

class VerdictTextTest : public ::testing::TestWithParam<VerdictCase> {};

// Seconds are 55 ms frames from the intro to the completing frame, rounded to the nearest; a
// move is a held direction key.
TEST_P(VerdictTextTest, SaysWhatTheSolverFound) {
  EXPECT_EQ(VerdictText(Solved(GetParam())), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, VerdictTextTest,
    ::testing::Values(
        VerdictCase{Walkthrough::Stop::kFound, 200, 7, 0, "solvable in 11 seconds, 7 moves"},
        // 27 frames are 1.485 s, 28 frames 1.54 s.
        VerdictCase{Walkthrough::Stop::kFound, 27, 1, 0, "solvable in 1 second, 1 move"},
        VerdictCase{Walkthrough::Stop::kFound, 28, 2, 0, "solvable in 2 seconds, 2 moves"},
        VerdictCase{Walkthrough::Stop::kNoWay, 0, 0, 0,
                    "not solvable. every way falls or runs out of time"},
        VerdictCase{Walkthrough::Stop::kSituations, 0, 0, 3'000'000,
                    "no walkthrough found within 3000000 situations"},
        VerdictCase{Walkthrough::Stop::kClock, 0, 0, 0,
                    "no walkthrough found within 20 seconds of search"}));

}  // namespace
}  // namespace kv
