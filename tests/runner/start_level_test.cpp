#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/script_run.h"
#include "support/temp_folder.h"
#include "tools/runner/runner.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The rules need no pictures: the game plays in an empty folder of the test's own.
nlohmann::json RunAndReadState(int32_t level, const std::string& text) {
  testing::TempFolder work;
  RunOptions options = testing::RunOptionsIn(work.Path(), work);
  options.startLevel = level;
  return testing::RunToFinalState(options, text);
}

TEST(StartLevel, BeginsANormalGameOnTheLevelWithItsIntroFirst) {
  // One period: the intro; the next: the first tick of play, which collects the start marker.
  const nlohmann::json json = RunAndReadState(9, "1 up Left\n");
  EXPECT_EQ(json.at("GameState"), 0);
  const nlohmann::json& progress = json.at("GameProgress");
  EXPECT_EQ(progress.at("Score"), 791);
  EXPECT_EQ(progress.at("Level"), 9);
  EXPECT_EQ(progress.at("Lives"), 5);
  EXPECT_EQ(progress.at("Homework"), false);
  const nlohmann::json& grid = json.at("LevelGrid");
  EXPECT_EQ(grid.at("LevelName"), "sokoban");
  EXPECT_EQ(grid.at("StartCell"), nlohmann::json({9, 2}));
  EXPECT_EQ(json.at("Player").at("FromCol"), 9);
  EXPECT_EQ(json.at("Player").at("Motion"), 4);
  // Row 2 of the item layer with the start marker collected.
  EXPECT_EQ(grid.at("ItemLayer").at(1), nlohmann::json({6, 5, 6, 5, 6, 5, 6, 5, 0, 5}));
}

}  // namespace
}  // namespace kv
