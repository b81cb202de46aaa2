#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tools/runner/runner.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

std::string RunAndReadState(int32_t level, const std::string& text) {
  RunOptions options;
  options.startLevel = level;
  options.finalState = fs::temp_directory_path() / "kv-start-level-state.json";
  std::istringstream in(text);
  const RunResult result = RunScript(options, ParseScript(in));
  EXPECT_TRUE(result.ok) << result.error;
  std::ifstream file(*options.finalState);
  std::string json{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  fs::remove(*options.finalState);
  return json;
}

TEST(StartLevel, BeginsANormalGameOnTheLevelWithItsIntroFirst) {
  // One period: the intro; the next: the first tick of play, which collects the start marker.
  const std::string json = RunAndReadState(9, "1 up Left\n");
  EXPECT_NE(json.find("\"GameState\": 0"), std::string::npos) << json;
  EXPECT_NE(json.find("\"Score\": 791"), std::string::npos) << json;
  EXPECT_NE(json.find("\"Level\": 9"), std::string::npos) << json;
  EXPECT_NE(json.find("\"Lives\": 5"), std::string::npos) << json;
  EXPECT_NE(json.find("\"Homework\": false"), std::string::npos) << json;
  EXPECT_NE(json.find("\"LevelName\": \"sokoban\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"StartCell\": [9, 2]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"FromCol\": 9"), std::string::npos) << json;
  EXPECT_NE(json.find("\"Motion\": 4"), std::string::npos) << json;
  // Row 2 of the item layer with the start marker collected.
  EXPECT_NE(json.find("[6, 5, 6, 5, 6, 5, 6, 5, 0, 5]"), std::string::npos) << json;
}

}  // namespace
}  // namespace kv
