// A pack played through the runner: its levels, names and count in play, and its results kept
// in a file of its own beside the built-in levels' one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "base/file_bytes.h"
#include "game/level_pack_hash.h"
#include "game/level_pack_reader.h"
#include "support/built_game.h"
#include "support/state_json.h"
#include "tools/runner/runner.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Two levels whose exit lies one step to the right of the start (the Right arrow).
std::shared_ptr<const LevelPack> TwoStepPack() {
  std::string text = "korvane2-levels 1\ntitle Two steps\nauthor Tests\n";
  for (const char* name : {"One step", "Another step"}) {
    text += std::string("level ") + name + "\nstyle 4\ntime 20\n|#s E. .. .. .. .. .. .. .. ..|\n";
    for (int row = 2; row <= 10; ++row) text += "|.. .. .. .. .. .. .. .. .. ..|\n";
  }
  LevelPackReading reading =
      ReadLevelPack({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  EXPECT_TRUE(reading.pack) << DescribeLevelPackError(reading.error);
  return std::make_shared<const LevelPack>(std::move(*reading.pack));
}

TEST(LevelPackRun, PlaysThePacksLevelsAndKeepsItsResultsApart) {
  testing::TempFolder work;
  const fs::path game = testing::CopyOfBuiltGame(work, "game");
  const auto builtInFile = ReadFileBytes(game / "DATA" / "one.cfg", 1 << 16);
  RunOptions options;
  options.gameFolder = game;
  options.levels = TwoStepPack();
  options.startLevel = 1;
  options.frames = 40;
  options.finalState = work.Path() / "state.json";
  // Period 1 is the intro; the arrow is held from there until the level is done.
  std::istringstream script("1 down Right\n8 up Right\n");
  const RunResult result = RunScript(options, ParseScript(script));
  ASSERT_TRUE(result.ok) << result.error;
  const nlohmann::json state = testing::ReadState(*options.finalState);
  // The first level was completed and the second, the pack's last, began behind its intro.
  EXPECT_EQ(state.at("GameProgress").at("Level"), 2);
  EXPECT_EQ(state.at("LevelGrid").at("LevelName"), "Another step");
  EXPECT_EQ(state.at("LevelGrid").at("LevelCount"), 2);
  EXPECT_EQ(state.at("LevelGrid").at("FloorStyle"), 4);

  // The pack's own file was written at start-up, beside one.cfg, which stayed as it was.
  const fs::path packFile =
      game / "DATA" / ("levels-" + LevelPackHashText(*options.levels) + ".cfg");
  EXPECT_TRUE(fs::exists(packFile)) << packFile;
  EXPECT_EQ(ReadFileBytes(game / "DATA" / "one.cfg", 1 << 16), builtInFile);
}

// The DATA folder's file names.
std::set<std::string> FilesOf(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

TEST(LevelPackRun, TheBuiltInGameIsTheSameWithoutAPack) {
  // No pack: LevelCount is the eleven built in, and no other file appears beside one.cfg.
  testing::TempFolder work;
  const fs::path game = testing::CopyOfBuiltGame(work, "game");
  std::set<std::string> before = FilesOf(game / "DATA");
  RunOptions options;
  options.gameFolder = game;
  options.startLevel = 11;
  options.finalState = work.Path() / "state.json";
  std::istringstream script("2 press Left\n");
  ASSERT_TRUE(RunScript(options, ParseScript(script)).ok);
  const nlohmann::json state = testing::ReadState(*options.finalState);
  EXPECT_EQ(state.at("LevelGrid").at("LevelCount"), 11);
  EXPECT_EQ(state.at("LevelGrid").at("LevelName"), "Wheaty");
  // one.cfg (and the lock its saves take) is made, as the copy had none; nothing else is.
  std::set<std::string> after = FilesOf(game / "DATA");
  before.insert({"one.cfg", "one.cfg.lock"});
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace kv
