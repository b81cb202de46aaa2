#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "support/run_as_player.h"
#include "support/state_json.h"
#include "support/temp_folder.h"
#include "tools/runner/runner.h"

namespace kv::testing {

namespace fs = std::filesystem;

// A game folder of the test's own, filled from the built game's DATA when asked, and runs of the
// whole game through the runner in it, as a player would drive it.
class GameFolderRun : public ::testing::Test {
 protected:
  GameFolderRun() { fs::create_directories(Folder()); }

  fs::path Folder() const { return work_.Path() / "game"; }
  fs::path Data() const { return Folder() / "DATA"; }
  fs::path BestPlayersFile() const { return Data() / "one.cfg"; }

  // The DATA folder the build made (pictures, fonts, sounds).
  static fs::path BuiltData() {
    const char* build = std::getenv("KV_BUILD_DIR");
    return fs::path(build != nullptr ? build : "build") / "game" / "DATA";
  }
  void CopyBuiltData() const {
    fs::copy(BuiltData(), Data(), fs::copy_options::recursive);
    ASSERT_TRUE(fs::exists(Data() / "Field9.bg")) << "no built DATA under " << BuiltData();
  }

  // Plays the script and returns the state written at its end; an empty object when the run
  // failed.
  nlohmann::json Run(const std::string& script) {
    std::istringstream in(script);
    const ParsedScript parsed = ParseScript(in);
    EXPECT_EQ(parsed.error, "");
    RunOptions options;
    options.gameFolder = Folder();
    options.seed = 7;
    options.finalState = work_.Path() / "state.json";
    fs::remove(*options.finalState);
    const RunResult result = RunScript(options, parsed);
    EXPECT_TRUE(result.ok) << result.error;
    return ReadState(*options.finalState);
  }

  // The work of a player who is not root, in a child process: as root the child gives up its
  // privileges first, so that file permissions hold as they would for a player. The folders are
  // opened to that user, who writes the run's state there. Returns the child's exit status.
  int RunAsPlayer(const std::function<int()>& work) {
    fs::permissions(work_.Path(), fs::perms::all);
    return testing::RunInChild(work);
  }

  // Whether a slot of the state's best players holds this name.
  static bool HasBestPlayer(const nlohmann::json& state, const std::string& name) {
    for (const nlohmann::json& slot : state.value("BestPlayers", nlohmann::json::array()))
      if (slot.value("Name", "") == name) return true;
    return false;
  }
  // Whether the run ended the program (false also for a run that failed).
  static bool Terminated(const nlohmann::json& state) { return state.value("Terminated", false); }

  TempFolder work_;
};

}  // namespace kv::testing
