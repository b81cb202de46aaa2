#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/script_run.h"
#include "support/state_json.h"
#include "support/temp_folder.h"
#include "tools/runner/runner.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Play that begins while the player cannot see the window (unfocused or minimised) begins
// paused: at the end of the level intro, and when the level starts again after a lost life.
struct UnseenCase {
  const char* name;
  const char* events;  // a game on level 1: its intro runs in frame 1
  int64_t stateAt;
  bool paused;
  int lives;
};

const UnseenCase kCases[] = {
    {"IntroEndsUnfocused", "0 focuslost\n", 3, true, 5},
    {"IntroEndsMinimised", "0 minimised\n", 3, true, 5},
    {"FocusBackBeforePlay", "0 focuslost\n0 focusgained\n", 3, false, 5},
    {"RestoredBeforePlay", "0 minimised\n0 restored\n", 3, false, 5},
    {"RestoredButUnfocused", "0 focuslost\n0 minimised\n0 restored\n", 3, true, 5},
    {"UnfocusedButMinimised", "0 minimised\n0 focuslost\n0 focusgained\n", 3, true, 5},
    // Paused by the loss of focus and played on unseen (the runner's keys reach the game
    // anyway): the clock runs out, the figure falls, and the level starts again paused.
    {"LifeLostUnseen", "5 focuslost\n6 press Space\n", 900, true, 4},
    {"LifeLostSeen", "5 focuslost\n6 press Space\n6 focusgained\n", 900, false, 4},
};

void PrintTo(const UnseenCase& c, std::ostream* os) { *os << c.name; }

class UnseenPlay : public ::testing::TestWithParam<UnseenCase> {};

TEST_P(UnseenPlay, BeginsPaused) {
  const UnseenCase& c = GetParam();
  testing::TempFolder work;
  fs::create_directories(work.Path() / "DATA");
  const fs::path state = work.Path() / "state.json";
  RunOptions options;
  options.gameFolder = work.Path();
  options.startLevel = 1;
  const RunResult result =
      testing::RunScriptText(options, std::string(c.events) + std::to_string(c.stateAt) +
                                          " state " + state.string() + "\n");
  ASSERT_TRUE(result.ok) << result.error;
  const nlohmann::json json = testing::ReadState(state);
  EXPECT_EQ(json.at("GameState"), 0);
  EXPECT_EQ(json.at("Paused"), c.paused);
  EXPECT_EQ(json.at("GameProgress").at("Lives"), c.lives);
  // While paused the level clock stands where play began.
  if (c.paused) {
    EXPECT_EQ(json.at("LevelTicks"), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, UnseenPlay, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kv
