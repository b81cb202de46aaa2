#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/file_text.h"
#include "support/script_run.h"
#include "support/temp_folder.h"
#include "tools/runner/runner.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A tap, a key press or a click whose release comes before the next frame, acts once: it is the
// same as a press held over exactly one frame, and it is not lost.
struct TapCase {
  const char* name;
  std::optional<int32_t> startLevel;
  const char* before;  // the way there
  const char* tap;     // at frame F, released before any frame runs
  const char* held;    // the same input held over one frame
  int64_t frame;       // F
};

const TapCase kTaps[] = {
    {"MenuDown", std::nullopt, "0 press Space\n1 press Space\n", "press Down", "down Down|up Down",
     2},
    {"MenuUp", std::nullopt, "0 press Space\n1 press Space\n", "press Up", "down Up|up Up", 2},
    {"CrackLevelRight", std::nullopt, "0 press Space\n1 press Space\n2 down Down\n3 up Down\n",
     "press Right", "down Right|up Right", 4},
    {"ClickOnWinners", std::nullopt, "0 press Space\n1 press Space\n2 move 320 215\n",
     "click 320 215", "mousedown 320 215|mouseup 320 215", 3},
    {"RightClickOnStory", std::nullopt, "0 press Space\n1 press Space\n2 move 320 175\n",
     "rightclick 320 175", "mousedown 320 175|mouseup 320 175", 3},
    // Level 1 after its intro: the figure steps left from the start cell.
    {"PlayLeft", 1, "", "press Left", "down Left|up Left", 3},
    {"PlayLetterX", 1, "", "press X", "down X|up X", 3},
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class Taps : public ::testing::TestWithParam<TapCase> {
 protected:
  // The state JSON some frames after the input (or with no input at all).
  std::string Run(const std::string& input) {
    const TapCase& c = GetParam();
    const fs::path folder = work_.Path() / ("game" + std::to_string(++runs_));
    fs::create_directories(folder / "DATA");
    const fs::path state = work_.Path() / "s.json";
    RunOptions options;
    options.gameFolder = folder;
    options.seed = 5;
    options.startLevel = c.startLevel;
    const RunResult result = testing::RunScriptText(options, std::string(c.before) + input +
                                                                 std::to_string(c.frame + 6) +
                                                                 " state " + state.string() + "\n");
    EXPECT_TRUE(result.ok) << result.error;
    return testing::ReadAll(state);
  }

  TempFolder work_;
  int runs_ = 0;
};

TEST_P(Taps, ActOnceLikeAPressHeldOverOneFrame) {
  const TapCase& c = GetParam();
  const std::string f = std::to_string(c.frame);
  const std::string held(c.held);
  const size_t bar = held.find('|');
  const std::string tapped = Run(f + " " + c.tap + "\n");
  const std::string heldOverAFrame =
      Run(f + " " + held.substr(0, bar) + "\n" + std::to_string(c.frame + 1) + " " +
          held.substr(bar + 1) + "\n");
  const std::string untouched = Run("");
  EXPECT_EQ(tapped, heldOverAFrame);
  EXPECT_NE(tapped, untouched) << "the tap was lost";
}

INSTANTIATE_TEST_SUITE_P(Inputs, Taps, ::testing::ValuesIn(kTaps),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kv
