#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "support/state_json.h"
#include "tools/runner/runner.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

class WalkthroughTest : public ::testing::TestWithParam<int> {};

TEST_P(WalkthroughTest, CompletesTheLevelWithTheRulesScore) {
  const int level = GetParam();
  char name[32];
  std::snprintf(name, sizeof name, "level%02d.txt", level);
  const std::string text = ReadAll(fs::path(KV_WALKTHROUGH_DIR) / name);
  ASSERT_FALSE(text.empty()) << name;
  const Expected expected = ReadExpectation(text);

  RunOptions options;
  // The built game folder, when there is one, so that the run has its real pictures and sounds.
  if (const char* build = std::getenv("KV_BUILD_DIR"))
    options.gameFolder = fs::path(build) / "game";
  options.startLevel = level;
  options.finalState =
      fs::temp_directory_path() / ("kv-walkthrough-" + std::to_string(level) + ".json");
  std::istringstream in(text);
  const ParsedScript script = ParseScript(in);
  ASSERT_EQ(script.error, "");
  const RunResult result = RunScript(options, script);
  ASSERT_TRUE(result.ok) << result.error;
  const nlohmann::json state = testing::ReadState(*options.finalState);
  fs::remove(*options.finalState);
  const nlohmann::json& progress = state.at("GameProgress");

  const int64_t gameState = state.at("GameState");
  if (level < 11) {
    // The run ends with the next level's intro to come.
    EXPECT_EQ(gameState, 1);
  } else {
    // The game is over: neither play nor an intro follows.
    EXPECT_NE(gameState, 0);
    EXPECT_NE(gameState, 1);
  }
  EXPECT_EQ(gameState == 1, expected.gameState == 1);
  EXPECT_EQ(progress.at("Level"), level + 1);
  EXPECT_EQ(expected.level, level + 1);
  EXPECT_EQ(progress.at("Score"), expected.score);
  EXPECT_EQ(progress.at("CheckpointScore"), expected.score);
  EXPECT_EQ(progress.at("CheckpointLevel"), level + 1);
  EXPECT_EQ(progress.at("Lives"), expected.lives);
  EXPECT_GE(expected.lives, 5);  // no life lost on the way
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, WalkthroughTest, ::testing::Range(1, 12));

}  // namespace
}  // namespace kv
