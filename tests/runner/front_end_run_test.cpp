#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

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

  // The state after the run (also after the program ended), as JSON text.
  std::string Run(const fs::path& folder, const std::string& script) {
    std::istringstream in(script);
    const ParsedScript parsed = ParseScript(in);
    EXPECT_EQ(parsed.error, "");
    RunOptions options;
    options.gameFolder = folder;
    options.seed = 11;
    options.finalState = work_.Path() / "state.json";
    const RunResult result = RunScript(options, parsed);
    EXPECT_TRUE(result.ok) << result.error;
    std::ifstream stateFile(*options.finalState);
    return {std::istreambuf_iterator<char>(stateFile), std::istreambuf_iterator<char>()};
  }

  static bool Has(const std::string& json, const std::string& text) {
    return json.find(text) != std::string::npos;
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
  const std::string first = Run(Folder(), kSettingsScript);
  EXPECT_TRUE(Has(first, "\"Terminated\": true")) << first;
  EXPECT_TRUE(Has(first, "\"ChosenLevel\": 4")) << first;
  EXPECT_TRUE(Has(first, "\"SoundEnabled\": true")) << first;
  EXPECT_TRUE(Has(first, "\"MenuSelection\": 6")) << first;
  EXPECT_EQ(fs::file_size(Folder() / "DATA" / "one.cfg"), 720u);

  const std::string again = Run(Folder(), "0 state " + (work_.Path() / "x.json").string() + "\n");
  EXPECT_TRUE(Has(again, "\"ChosenLevel\": 4")) << again;
  EXPECT_TRUE(Has(again, "\"SoundEnabled\": true")) << again;
  EXPECT_TRUE(Has(again, "\"Name\": \"mira holt\"")) << again;  // the defaults, read back

  // The same folder under another path is another place: the defaults again.
  const fs::path moved = work_.Path() / "moved";
  fs::copy(Folder(), moved, fs::copy_options::recursive);
  const std::string elsewhere = Run(moved, "0 state " + (work_.Path() / "y.json").string() + "\n");
  EXPECT_TRUE(Has(elsewhere, "\"ChosenLevel\": 1")) << elsewhere;
  EXPECT_TRUE(Has(elsewhere, "\"SoundEnabled\": false")) << elsewhere;
  EXPECT_TRUE(Has(elsewhere, "\"Name\": \"Mira Holt\"")) << elsewhere;
}

}  // namespace
}  // namespace kv
