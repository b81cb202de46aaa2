#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/level_pack_file.h"
#include "support/built_game.h"
#include "support/file_text.h"
#include "support/script_run.h"
#include "support/temp_folder.h"
#include "tools/runner/runner.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

struct Expected {
  int64_t gameState = -9;
  int64_t level = 0;
  int64_t score = 0;
  int64_t lives = 0;
};

// The header line "# expect GameState G Level L Score S Lives N".
Expected ReadExpectation(const std::string& script) {
  std::smatch match;
  Expected expected;
  const std::regex pattern(
      "# expect GameState (-?[0-9]+) Level ([0-9]+) Score ([0-9]+) Lives ([0-9]+)");
  if (!std::regex_search(script, match, pattern)) {
    ADD_FAILURE() << "the script names no expectation";
    return expected;
  }
  expected.gameState = std::stoll(match[1]);
  expected.level = std::stoll(match[2]);
  expected.score = std::stoll(match[3]);
  expected.lives = std::stoll(match[4]);
  return expected;
}

// One committed walkthrough: its script, the pack it plays (none: the built-in levels), the
// level its game begins on and the level whose completion ends it.
struct Walk {
  std::string script;
  std::string levels;
  int firstLevel;
  int lastLevel;
};

std::string ScriptName(const Walk& walk) {
  std::string name;
  for (const char c : walk.script) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class WalkthroughTest : public ::testing::TestWithParam<Walk> {};

TEST_P(WalkthroughTest, CompletesTheLevelWithTheRulesScore) {
  const Walk& walk = GetParam();
  const std::string text = testing::ReadAll(fs::path(KV_WALKTHROUGH_DIR) / walk.script);
  ASSERT_FALSE(text.empty()) << walk.script;
  const Expected expected = ReadExpectation(text);

  // A copy of the built game, so that the run has its real pictures and sounds and writes its
  // best-players file into a folder of its own.
  testing::TempFolder work;
  RunOptions options = testing::RunOptionsIn(testing::CopyOfBuiltGame(work, "game"), work);
  size_t levelCount = 11;
  if (!walk.levels.empty()) {
    std::string error;
    options.levels = LoadLevelPackFile(fs::path(KV_LEVELS_DIR) / walk.levels, error);
    ASSERT_TRUE(options.levels) << error;
    levelCount = options.levels->Levels.size();
  }
  options.startLevel = walk.firstLevel;
  const nlohmann::json state = testing::RunToFinalState(options, text);
  ASSERT_FALSE(state.empty());
  const nlohmann::json& progress = state.at("GameProgress");

  const int64_t gameState = state.at("GameState");
  const int level = walk.lastLevel;
  if (static_cast<size_t>(level) < levelCount) {
    // The run ends with the next level's intro to come.
    EXPECT_EQ(gameState, 1);
  } else {
    // The game is over: neither play nor an intro follows.
    EXPECT_NE(gameState, 0);
    EXPECT_NE(gameState, 1);
  }
  EXPECT_EQ(progress.at("Level"), level + 1);
  EXPECT_EQ(progress.at("CheckpointLevel"), level + 1);
  EXPECT_EQ(progress.at("CheckpointScore"), progress.at("Score"));
  EXPECT_GE(progress.at("Lives"), 5);  // no life lost on the way
  // The game ends as the script's header says, which the solver wrote from the run it found.
  EXPECT_EQ(gameState, expected.gameState);
  EXPECT_EQ(progress.at("Level"), expected.level);
  EXPECT_EQ(progress.at("Score"), expected.score);
  EXPECT_EQ(progress.at("Lives"), expected.lives);
}

std::vector<Walk> BuiltInWalks() {
  std::vector<Walk> walks;
  for (int level = 1; level <= 11; ++level) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.txt", level);
    walks.push_back({name, "", level, level});
  }
  return walks;
}

// Korvane2 Extra: each level from a game begun on it, and one whole game from its first level
// to the end of its last, every level met as a player meets it.
std::vector<Walk> ExtraWalks() {
  std::vector<Walk> walks;
  for (int level = 1; level <= 11; ++level) {
    char name[32];
    std::snprintf(name, sizeof name, "extra/level-%02d.txt", level);
    walks.push_back({name, "extra.kvl", level, level});
  }
  walks.push_back({"extra/whole-game.txt", "extra.kvl", 1, 11});
  return walks;
}

std::string WalkName(const ::testing::TestParamInfo<Walk>& param) {
  return ScriptName(param.param);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, WalkthroughTest, ::testing::ValuesIn(BuiltInWalks()),
                         WalkName);
INSTANTIATE_TEST_SUITE_P(Extra, WalkthroughTest, ::testing::ValuesIn(ExtraWalks()), WalkName);

}  // namespace
}  // namespace kv
