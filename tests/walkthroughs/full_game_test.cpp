#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_text.h"
#include "support/script_run.h"
#include "support/temp_folder.h"
#include "tools/runner/runner.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct TableEntry {
  std::string name;
  int64_t score;
};

// The ten slots of "BestPlayers" in the state, slot 1 first.
std::vector<TableEntry> BestPlayersOf(const Json& state) {
  std::vector<TableEntry> slots;
  for (const Json& slot : state.at("BestPlayers"))
    slots.push_back({slot.at("Name").get<std::string>(), slot.at("Score").get<int64_t>()});
  return slots;
}

// One whole game as a player plays it: the title, the start page, the menu's Start, the eleven
// levels by their walkthroughs one after the other, a name typed for the table.
//
// Each walkthrough was found for its level started on its own. Reached in a whole game, a level
// differs from that in the generator's draws (the menu, the stars and the figure draw in every
// frame) and in the frame counter. Most walkthroughs do not depend on either. Level 8 begins on
// a teleporter, whose landing cell is drawn from the generator, and level 11's way works only
// from some starting moments; for these the game waits, in the menu before Start and at the
// start of level 11, for a number of frames found once by trying. Both are even, so that the
// every-second-tick rules of the other levels keep their ticks. A change of the rules or of the
// draws may call for finding the two numbers again.
constexpr int64_t kMenuWait = 42;
constexpr int64_t kLevelWaits[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 62};  // by level

class FullGame : public ::testing::Test {
 protected:
  FullGame() {
    fs::create_directories(Folder() / "DATA");
    // The built pictures and sounds when there are some; the rules need none of them.
    if (const char* build = std::getenv("KV_BUILD_DIR")) {
      std::error_code missing;
      fs::copy(fs::path(build) / "game" / "DATA", Folder() / "DATA",
               fs::copy_options::recursive | fs::copy_options::overwrite_existing, missing);
      fs::remove(Folder() / "DATA" / "one.cfg", missing);
    }
  }

  fs::path Folder() const { return work_.Path() / "game"; }

  // The whole game's script; `endFrame` is the frame in which the last level was completed.
  std::string GameScript(int64_t& endFrame) {
    std::ostringstream script;
    script << "0 press Space\n1 press Space\n" << 3 + kMenuWait << " press Space\n";
    int64_t levelStart = 4 + kMenuWait;  // frames run when the level is set up
    for (int level = 1; level <= 11; ++level) {
      char name[32];
      std::snprintf(name, sizeof name, "level%02d.txt", level);
      std::istringstream in(testing::ReadAll(fs::path(KV_WALKTHROUGH_DIR) / name));
      const ParsedScript walkthrough = ParseScript(in);
      EXPECT_EQ(walkthrough.error, "") << name;
      EXPECT_FALSE(walkthrough.events.empty()) << name;
      if (walkthrough.events.empty()) return script.str();
      const int64_t wait = kLevelWaits[level];
      for (const ScriptEvent& event : walkthrough.events)
        script << levelStart + wait + event.frame
               << (event.kind == ScriptEvent::Kind::kDown ? " down " : " up ") << event.key << "\n";
      // The last key comes up in the frame before the one that completes the level.
      levelStart += wait + walkthrough.events.back().frame + 1;
    }
    endFrame = levelStart;
    return script.str();
  }

  Json Run(const fs::path& folder, const std::string& script) {
    RunOptions options = testing::RunOptionsIn(folder, work_);
    options.seed = 1;
    return testing::RunToFinalState(options, script);
  }

  testing::TempFolder work_;
};

TEST_F(FullGame, FromTheTitleThroughElevenLevelsIntoTheTableAndTheNextRun) {
  int64_t end = 0;
  std::string script = GameScript(end);
  ASSERT_GT(end, 0);
  const fs::path atEnd = work_.Path() / "end.json";
  const fs::path table = work_.Path() / "table.json";
  // The name entry comes with the frame that completes level 11; one key per frame (letters
  // that steer the figure, C, D, X and Z, count only while held, so the name has none).
  script += std::to_string(end) + " state " + atEnd.string() + "\n";
  int64_t frame = end + 1;
  for (const char* key : {"Backspace", "J", "O", "E", "Enter"})
    script += std::to_string(frame++) + " press " + key + "\n";
  script += std::to_string(frame++) + " state " + table.string() + "\n";
  // Back to the menu; Crack Level on level 3, the sound on, and Exit.
  script += std::to_string(frame++) + " press Space\n";
  for (const char* step : {"Down", "Right", "Right", "Down", "Down", "Down"}) {
    script += std::to_string(frame++) + " down " + step + "\n";
    script += std::to_string(frame) + " up " + step + "\n";
  }
  script += std::to_string(frame++) + " press Space\n";
  script += std::to_string(frame) + " down Down\n" + std::to_string(frame + 1) + " up Down\n";
  frame += 1;
  script += std::to_string(frame++) + " press Space\n";
  script += std::to_string(frame + 10) + " press Space\n";
  const Json final = Run(Folder(), script);

  const Json ended = testing::ReadState(atEnd);
  ASSERT_EQ(ended.at("GameState"), 5) << "the eleven levels did not end in the name entry";
  EXPECT_EQ(ended.at("GameProgress").at("CheckpointLevel"), 12);
  const int64_t result = ended.at("GameProgress").at("CheckpointScore");

  const Json shown = testing::ReadState(table);
  EXPECT_EQ(shown.at("GameState"), 3);
  const int64_t rank = shown.at("NewEntryRank");
  const std::vector<TableEntry> slots = BestPlayersOf(shown);
  ASSERT_EQ(slots.size(), 10u);
  ASSERT_GE(rank, 1);
  ASSERT_LE(rank, 9);
  EXPECT_EQ(slots[rank - 1].name, "JOE");
  EXPECT_EQ(slots[rank - 1].score, result);
  for (int64_t slot = 1; slot < rank; ++slot) EXPECT_GT(slots[slot - 1].score, result);
  for (int64_t slot = rank + 1; slot <= 9; ++slot) EXPECT_LE(slots[slot - 1].score, result);

  EXPECT_EQ(final.at("Terminated"), true);
  EXPECT_EQ(final.at("ChosenLevel"), 3);
  EXPECT_EQ(final.at("SoundEnabled"), true);

  // The next start in the same folder: the name, now in lower case, the switch and the level.
  const Json next = Run(Folder(), "0 state " + (work_.Path() / "x.json").string() + "\n");
  const std::vector<TableEntry> again = BestPlayersOf(next);
  ASSERT_EQ(again.size(), 10u);
  EXPECT_EQ(again[rank - 1].name, "joe");
  EXPECT_EQ(again[rank - 1].score, result);
  EXPECT_EQ(next.at("ChosenLevel"), 3);
  EXPECT_EQ(next.at("SoundEnabled"), true);

  // The same folder copied to another path starts with the defaults.
  const fs::path copy = work_.Path() / "copy";
  fs::copy(Folder(), copy, fs::copy_options::recursive);
  const Json elsewhere = Run(copy, "0 state " + (work_.Path() / "y.json").string() + "\n");
  const std::vector<TableEntry> defaults = BestPlayersOf(elsewhere);
  ASSERT_EQ(defaults.size(), 10u);
  EXPECT_EQ(defaults[0].score, 100000);
  for (const TableEntry& entry : defaults) EXPECT_NE(entry.name, "joe");
  EXPECT_EQ(elsewhere.at("ChosenLevel"), 1);
  EXPECT_EQ(elsewhere.at("SoundEnabled"), false);
}

}  // namespace
}  // namespace kv
