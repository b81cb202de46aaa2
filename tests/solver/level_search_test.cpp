#include "solver/level_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <sstream>
#include <string>

#include "base/key_table.h"
#include "game/level_pack_reader.h"
#include "solver/solve_plan.h"
#include "solver/walkthrough_script.h"
#include "support/built_game.h"
#include "support/file_text.h"
#include "support/script_run.h"
#include "support/temp_folder.h"
#include "tools/runner/runner.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The search and the replays of what it finds play in a copy of the built game inside `work`:
// a game writes its best-players file into the folder it plays in.
SearchOptions OptionsFor(int level, const testing::TempFolder& work) {
  SearchOptions options;
  options.level = level;
  options.gameFolder = testing::CopyOfBuiltGame(work, "game");
  return options;
}

// Plays the walkthrough's script through the runner as korvane2-run --start-level would and
// returns the state JSON at its end.
nlohmann::json Replay(const SearchOptions& search, const std::string& script) {
  testing::TempFolder work;
  RunOptions options = testing::RunOptionsIn(search.gameFolder, work);
  options.seed = search.seed;
  options.startLevel = search.level;
  options.levels = search.levels;
  return testing::RunToFinalState(options, script);
}

struct SolvableCase {
  int level;
  uint32_t seed;
  int32_t greed;
};

class SolvableLevelTest : public ::testing::TestWithParam<SolvableCase> {};

// What the search finds must be a real way through: played by the runner with the game's
// rules, its script completes the level with the score and lives the search promised.
TEST_P(SolvableLevelTest, FoundWalkthroughCompletesTheLevelInTheRunner) {
  testing::TempFolder work;
  SearchOptions options = OptionsFor(GetParam().level, work);
  options.seed = GetParam().seed;
  options.greed = GetParam().greed;
  const Walkthrough walkthrough = SearchLevel(options);
  ASSERT_TRUE(walkthrough.found) << "after " << walkthrough.situations << " situations";
  EXPECT_FALSE(walkthrough.levelName.empty());
  ASSERT_FALSE(walkthrough.holds.empty());
  for (size_t i = 0; i < walkthrough.holds.size(); ++i) {
    const KeyHold& hold = walkthrough.holds[i];
    EXPECT_GE(hold.frame, 2) << "a key held before the level's intro is over";
    if (i > 0) {
      EXPECT_GT(hold.frame, walkthrough.holds[i - 1].frame) << "hold " << i;
    }
    EXPECT_TRUE(hold.key == kKeyLeft || hold.key == kKeyRight || hold.key == kKeyUp ||
                hold.key == kKeyDown)
        << hold.key;
  }
  EXPECT_GE(walkthrough.completionFrame, walkthrough.holds.back().frame);
  EXPECT_EQ(walkthrough.levelAfter, options.level + 1);
  EXPECT_EQ(walkthrough.gameStateAfter, 1);  // the next level's intro
  EXPECT_GE(walkthrough.lives, 5);           // no life lost on the way

  std::ostringstream script;
  WriteWalkthroughScript(script, options, walkthrough);
  const nlohmann::json state = Replay(options, script.str());
  ASSERT_FALSE(state.empty());
  EXPECT_EQ(state.at("GameState"), 1);
  EXPECT_EQ(state.at("GameProgress").at("Level"), options.level + 1);
  EXPECT_EQ(state.at("GameProgress").at("Score"), walkthrough.score);
  EXPECT_EQ(state.at("GameProgress").at("Lives"), walkthrough.lives);
}

INSTANTIATE_TEST_SUITE_P(SmallLevels, SolvableLevelTest,
                         ::testing::Values(SolvableCase{1, 1, 0}, SolvableCase{1, 99, 0},
                                           SolvableCase{2, 1, 0}, SolvableCase{3, 1, 2}));

// The committed walkthrough of the first level came from this search: it must find it again,
// line for line, or the scripts in tests/walkthroughs no longer say what the solver does.
TEST(LevelSearchTest, FindsTheCommittedWalkthroughAgain) {
  testing::TempFolder work;
  const SearchOptions options = OptionsFor(1, work);
  const Walkthrough walkthrough = SearchLevel(options);
  ASSERT_TRUE(walkthrough.found);
  std::ostringstream script;
  WriteWalkthroughScript(script, options, walkthrough);
  EXPECT_EQ(script.str(), testing::ReadAll(fs::path(KV_WALKTHROUGH_DIR) / "level01.txt"));
}

// A search that meets its bound gives up and says so: nothing found, no keys, and how far it
// went, instead of running on.
TEST(LevelSearchTest, ReportsNoWalkthroughWithinItsBound) {
  testing::TempFolder work;
  const SearchOptions level11 = OptionsFor(11, work);
  for (const int64_t bound : {1, 20, 300}) {
    SearchOptions options = level11;
    options.maxSituations = bound;
    const Walkthrough walkthrough = SearchLevel(options);
    EXPECT_FALSE(walkthrough.found) << bound;
    EXPECT_TRUE(walkthrough.holds.empty()) << bound;
    EXPECT_GT(walkthrough.situations, bound);
    EXPECT_LE(walkthrough.situations, bound + 1);
  }
}

// The two built-in levels that once needed a hint each (level 9 whole crumbling floor, level 11
// a pull toward the exit) are solved with none, within the stated budget, by ways the runner
// plays to the end.
TEST(SolvePlan, SolvesTheLevelsThatNeededHintsWithoutThem) {
  const double budget = kLevelCpuBudgetSeconds * KV_BUILD_SLOWDOWN;
  for (const int level : {9, 11}) {
    testing::TempFolder work;
    const SolvedLevel solved = SolveLevel(OptionsFor(level, work), budget);
    ASSERT_TRUE(solved.walkthrough.found) << level;
    EXPECT_LE(solved.cpuSeconds, budget) << level;
    std::ostringstream script;
    WriteWalkthroughScript(script, solved.used, solved.walkthrough);
    const nlohmann::json state = Replay(solved.used, script.str());
    EXPECT_EQ(state.at("GameProgress").at("Level"), level + 1) << level;
    EXPECT_EQ(state.at("GameProgress").at("Score"), solved.walkthrough.score) << level;
  }
}

// A level of a pack that cannot be finished is reported so, with why, never passed.
TEST(SolvePlan, ReportsALevelOfAPackWithoutAWay) {
  // The exit lies beyond a hole no move crosses.
  std::string text =
      "korvane2-levels 1\ntitle Closed\nauthor Tests\nlevel Shut\nstyle 0\ntime 30\n";
  text += "|#s #. .. E. .. .. .. .. .. ..|\n";
  for (int row = 2; row <= 10; ++row) text += "|.. .. .. .. .. .. .. .. .. ..|\n";
  LevelPackReading reading =
      ReadLevelPack({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  ASSERT_TRUE(reading.pack) << DescribeLevelPackError(reading.error);
  testing::TempFolder work;
  SearchOptions options = OptionsFor(1, work);
  options.levels = std::make_shared<const LevelPack>(std::move(*reading.pack));
  const SolvedLevel solved = SolveLevel(options, 5);
  EXPECT_FALSE(solved.walkthrough.found);
  EXPECT_EQ(solved.walkthrough.stop, Walkthrough::Stop::kNoWay);
  EXPECT_TRUE(solved.walkthrough.holds.empty());
}

// A search whose answer is no longer wanted gives up at once, whatever its budget: told before
// its first situation, it meets none, and a plan of searches tries no other.
TEST(SolvePlan, AStopAskedEndsTheSearchAtOnce) {
  testing::TempFolder work;
  SearchOptions options = OptionsFor(11, work);
  const std::atomic<bool> stop{true};
  options.stop = &stop;
  const Walkthrough searched = SearchLevel(options);
  EXPECT_FALSE(searched.found);
  EXPECT_EQ(searched.stop, Walkthrough::Stop::kClock);
  EXPECT_LE(searched.situations, 1);
  const SolvedLevel solved = SolveLevel(options);
  EXPECT_FALSE(solved.walkthrough.found);
  EXPECT_LE(solved.walkthrough.situations, 1);
  EXPECT_EQ(solved.used.greed, 0) << "a later search of the plan was tried";
}

}  // namespace
}  // namespace kv
