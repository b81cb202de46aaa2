#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

#include "persist/best_players_file.h"
#include "persist/default_best_players.h"
#include "platform/system_facts.h"
#include "support/script_run.h"
#include "support/temp_folder.h"
#include "tools/runner/runner.h"

namespace kv {

using testing::TempFolder;
namespace {

namespace fs = std::filesystem;

// Runs of the whole game through the runner, as a player would drive it, in game folders of
// their own: what one run leaves in the best-players file is what the next run starts with.
class FrontEndRun : public ::testing::Test {
 protected:
  FrontEndRun() { fs::create_directories(Folder() / "DATA"); }

  fs::path Folder() const { return work_.Path() / "game"; }

  // The state after the run (also after the program ended).
  nlohmann::json Run(const fs::path& folder, const std::string& script) {
    RunOptions options = testing::RunOptionsIn(folder, work_);
    options.seed = 11;
    return testing::RunToFinalState(options, script);
  }

  // Whether a slot of the best players holds this name.
  static bool HasName(const nlohmann::json& state, const std::string& name) {
    for (const nlohmann::json& slot : state.at("BestPlayers"))
      if (slot.at("Name") == name) return true;
    return false;
  }

  TempFolder work_;
};

// Title, start page, menu; then Crack Level to level 4, the sound on and Exit. Arrows are held
// keys, so each is held over one frame.
constexpr const char* kSettingsScript = R"(
0 press Space
1 press Space
2 down Down
3 up Down
3 down Right
4 up Right
4 down Right
5 up Right
5 down Right
6 up Right
6 down Down
7 up Down
7 down Down
8 up Down
8 down Down
9 up Down
9 press Space
10 down Down
11 up Down
11 press Space
20 press Space
)";

TEST_F(FrontEndRun, TheSoundSwitchAndChosenLevelSurviveOnlyInTheirOwnFolder) {
  const nlohmann::json first = Run(Folder(), kSettingsScript);
  EXPECT_EQ(first.at("Terminated"), true);
  EXPECT_EQ(first.at("ChosenLevel"), 4);
  EXPECT_EQ(first.at("SoundEnabled"), true);
  EXPECT_EQ(first.at("MenuSelection"), 6);
  EXPECT_EQ(fs::file_size(Folder() / "DATA" / "one.cfg"), 720u);

  const nlohmann::json again =
      Run(Folder(), "0 state " + (work_.Path() / "x.json").string() + "\n");
  EXPECT_EQ(again.at("ChosenLevel"), 4);
  EXPECT_EQ(again.at("SoundEnabled"), true);
  EXPECT_TRUE(HasName(again, "mira holt")) << again;  // the defaults, read back

  // The same folder under another path is another place: the defaults again.
  const fs::path moved = work_.Path() / "moved";
  fs::copy(Folder(), moved, fs::copy_options::recursive);
  const nlohmann::json elsewhere =
      Run(moved, "0 state " + (work_.Path() / "y.json").string() + "\n");
  EXPECT_EQ(elsewhere.at("ChosenLevel"), 1);
  EXPECT_EQ(elsewhere.at("SoundEnabled"), false);
  EXPECT_TRUE(HasName(elsewhere, "Mira Holt")) << elsewhere;
}

// The chosen level is read from the file unchecked; stepping from either end of its range
// comes round to a level of the game.
TEST_F(FrontEndRun, TheChosenLevelStepsFromEitherEndOfItsRange) {
  constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
  constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
  const struct {
    int32_t stored;
    const char* key;
    int32_t chosen;
  } cases[] = {{kLowest, "Left", 11}, {kHighest, "Right", 1}, {kLowest, "Right", 11},
               {kHighest, "Left", 1}, {0, "Left", 11},        {12, "Right", 1}};
  for (const auto& c : cases) {
    Random random;
    SaveBestPlayers(DefaultBestPlayers(), 0, c.stored, Folder(), random,
                    ReadLinuxSystemFacts(Folder()));
    // Crack Level highlighted, the arrow held over its first frame.
    const std::string key(c.key);
    const nlohmann::json state = Run(Folder(),
                                     "0 press Space\n1 press Space\n2 down Down\n3 up Down\n"
                                     "3 down " +
                                         key + "\n4 up " + key + "\n");
    EXPECT_EQ(state.at("ChosenLevel"), c.chosen) << c.stored << " " << key;
  }
}

}  // namespace
}  // namespace kv
