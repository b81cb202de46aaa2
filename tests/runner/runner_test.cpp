#include "tools/runner/runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "support/built_game.h"
#include "support/file_text.h"
#include "support/state_json.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

ParsedScript Parse(const std::string& text) {
  std::istringstream in(text);
  ParsedScript script = ParseScript(in);
  EXPECT_EQ(script.error, "");
  return script;
}

class RunnerTest : public ::testing::Test {
 protected:
  // Every run starts from its own copy of the built game, so that the pictures are real: a run
  // rewrites the best-players file, and a name comes back from it in lower case, so a shared
  // folder would make the second of two runs differ from the first.
  RunResult Run(const std::string& text, uint32_t seed,
                std::optional<fs::path> finalState = std::nullopt) {
    RunOptions options;
    options.finalState = std::move(finalState);
    options.gameFolder = testing::CopyOfBuiltGame(work_, "game" + std::to_string(++runs_));
    options.seed = seed;
    return RunScript(options, Parse(text));
  }

  testing::TempFolder work_;
  int runs_ = 0;
};

TEST_F(RunnerTest, TheSameScriptAndSeedGiveTheSameStateAndPictures) {
  auto script = [&](const std::string& tag) {
    const std::string base = (work_.Path() / tag).string();
    return "0 press Space\n"
           "1 shot " +
           base +
           "-start.png\n"
           "3 press A\n"
           "4 shot " +
           base +
           "-next.png\n"
           "9 state " +
           base + ".json\n";
  };
  ASSERT_TRUE(Run(script("one"), 7).ok);
  ASSERT_TRUE(Run(script("two"), 7).ok);
  for (const char* suffix : {"-start.png", "-next.png", ".json"}) {
    const std::string one = testing::ReadAll(work_.Path() / (std::string("one") + suffix));
    EXPECT_FALSE(one.empty()) << suffix;
    EXPECT_EQ(one, testing::ReadAll(work_.Path() / (std::string("two") + suffix))) << suffix;
  }
}

TEST_F(RunnerTest, TimerPeriodsPassBeforeTheFirstInputWithoutFrames) {
  const fs::path state = work_.Path() / "state.json";
  const RunResult result = Run("10 state " + state.string() + "\n", 1);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.framesRun, 11);  // one past the last event by default
  const nlohmann::json json = testing::ReadState(state);
  EXPECT_EQ(json.at("GameState"), -1);
  EXPECT_EQ(json.at("FrameTicks"), 0);
  EXPECT_EQ(json.at("Running"), false);
}

TEST_F(RunnerTest, FramesRunOncePerPeriodAfterTheFirstKey) {
  const fs::path state = work_.Path() / "state.json";
  const RunResult result = Run("2 press Space\n7 state " + state.string() + "\n", 1);
  ASSERT_TRUE(result.ok) << result.error;
  const nlohmann::json json = testing::ReadState(state);
  EXPECT_EQ(json.at("GameState"), 6);
  EXPECT_EQ(json.at("FrameTicks"), 5);
}

TEST_F(RunnerTest, ShotNextCatchesAPictureInTheMiddleOfADissolve) {
  const std::string base = (work_.Path() / "").string();
  const RunResult result = Run("0 shot " + base +
                                   "title.png\n"
                                   "0 shotnext 8 " +
                                   base +
                                   "half.png\n"
                                   "0 shotnext 16 " +
                                   base +
                                   "whole.png\n"
                                   "0 press Space\n"
                                   "1 shot " +
                                   base + "start.png\n",
                               1);
  ASSERT_TRUE(result.ok) << result.error;
  const std::string title = testing::ReadAll(work_.Path() / "title.png");
  const std::string half = testing::ReadAll(work_.Path() / "half.png");
  const std::string start = testing::ReadAll(work_.Path() / "start.png");
  ASSERT_FALSE(half.empty());
  EXPECT_TRUE(half != title) << "the 8th picture still shows the title";
  EXPECT_TRUE(half != start) << "the 8th picture already shows the whole start page";
  EXPECT_TRUE(testing::ReadAll(work_.Path() / "whole.png") == start)
      << "the 16th picture ends the dissolve";
}

TEST_F(RunnerTest, ACloseEndsTheRun) {
  const RunResult result = Run("0 press Space\n3 close\n50 press Space\n", 1);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.framesRun, 3);
}

// A picture or state that cannot be written fails the run with the line that asked for it; a
// picture due later stops the run in the frame it was shown, not at the script's end.
TEST_F(RunnerTest, AnEventThatCannotBeCarriedOutNamesItsLine) {
  const struct {
    const char* script;
    const char* error;
    int64_t framesRun;
  } cases[] = {
      {"0 press Space\n1 shot /nonexistent-folder/x.png\n",
       "line 2: cannot write /nonexistent-folder/x.png", 1},
      // The dissolve that Space starts shows its 3rd picture within the first frame.
      {"0 shotnext 3 /nonexistent-folder/x.png\n0 press Space\n30 press Space\n",
       "line 1: cannot write /nonexistent-folder/x.png", 1},
      {"0 press Space\n2 state /nonexistent-folder/x.json\n",
       "line 2: cannot write /nonexistent-folder/x.json", 2},
  };
  for (const auto& c : cases) {
    const RunResult result = Run(c.script, 1);
    EXPECT_FALSE(result.ok) << c.script;
    EXPECT_EQ(result.error, c.error) << c.script;
    EXPECT_EQ(result.framesRun, c.framesRun) << c.script;
  }
  const RunResult result = Run("0 press Space\n", 1, "/nonexistent-folder/final.json");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "cannot write /nonexistent-folder/final.json");
}

}  // namespace
}  // namespace kv
