#include "editor/thread_checker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "editor/check_levels.h"
#include "support/built_game.h"

namespace kv {
namespace {

using Clock = std::chrono::steady_clock;

// Far beyond what any of these checks takes, even in a sanitizer's build.
constexpr auto kPatience = std::chrono::seconds(600);

// Asks the checker every few milliseconds, as the editor's frames do, until a verdict comes.
std::optional<SolvedLevel> AwaitVerdict(ThreadChecker& checker) {
  const Clock::time_point until = Clock::now() + kPatience;
  while (Clock::now() < until) {
    if (std::optional<SolvedLevel> verdict = checker.Poll()) return verdict;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return std::nullopt;
}

class ThreadCheckerTest : public ::testing::Test {
 protected:
  testing::TempFolder work;
  ThreadChecker checker{testing::CopyOfBuiltGame(work, "game")};
};

// The verdict on a level with a way comes once, with the walkthrough; nothing before the start
// and nothing after the verdict.
TEST_F(ThreadCheckerTest, ASolvableLevelIsSolvedOnItsThread) {
  EXPECT_FALSE(checker.Poll());
  checker.Start(testing::ShortWalk());
  const std::optional<SolvedLevel> verdict = AwaitVerdict(checker);
  ASSERT_TRUE(verdict);
  EXPECT_TRUE(verdict->walkthrough.found);
  EXPECT_EQ(verdict->walkthrough.holds.size(), 2u);
  EXPECT_EQ(verdict->walkthrough.levelAfter, 2);
  EXPECT_FALSE(checker.Poll());
}

TEST_F(ThreadCheckerTest, ALevelWithoutAWayIsReportedSo) {
  checker.Start(testing::ShutExit());
  const std::optional<SolvedLevel> verdict = AwaitVerdict(checker);
  ASSERT_TRUE(verdict);
  EXPECT_FALSE(verdict->walkthrough.found);
  EXPECT_EQ(verdict->walkthrough.stop, Walkthrough::Stop::kNoWay);
}

// A check started over a long one: only the new level's verdict ever comes, long before the
// old search's budget would run out, and the old search stops and its thread is joined.
TEST_F(ThreadCheckerTest, ACheckStartedOverARunningOneReplacesIt) {
  checker.Start(testing::LongSearch());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(checker.Poll()) << "the long search was judged at once";
  const Clock::time_point started = Clock::now();
  checker.Start(testing::ShortWalk());
  const std::optional<SolvedLevel> verdict = AwaitVerdict(checker);
  ASSERT_TRUE(verdict);
  EXPECT_TRUE(verdict->walkthrough.found);
  EXPECT_EQ(verdict->walkthrough.holds.size(), 2u) << "the verdict is the long search's";
  while (checker.Stopping() > 0 && Clock::now() < started + kPatience) {
    EXPECT_FALSE(checker.Poll());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(checker.Stopping(), 0u);
  EXPECT_FALSE(checker.Poll());
}

// A checker that goes while its search runs stops the search rather than waiting for its end:
// it goes in a fraction of the time the same search takes to finish (measured here, so that a
// slow build or a loaded machine stretches both alike).
TEST(ThreadChecker, GoingAwayStopsTheRunningSearch) {
  testing::TempFolder work;
  const std::filesystem::path game = testing::CopyOfBuiltGame(work, "game");
  Clock::time_point started = Clock::now();
  {
    ThreadChecker checker(game);
    checker.Start(testing::LongSearch());
    ASSERT_TRUE(AwaitVerdict(checker));
  }
  const Clock::duration whole = Clock::now() - started;
  started = Clock::now();
  {
    ThreadChecker checker(game);
    checker.Start(testing::LongSearch());
    std::this_thread::sleep_for(whole / 10);
  }
  EXPECT_LT(Clock::now() - started, whole / 2)
      << "the whole search took " << std::chrono::duration<double>(whole).count() << " s";
}

}  // namespace
}  // namespace kv
