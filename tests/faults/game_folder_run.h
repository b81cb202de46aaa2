#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/built_game.h"
#include "support/run_as_player.h"
#include "support/script_run.h"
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

  // The DATA folder the build made (pictures, fonts, sounds), without a best-players file.
  void CopyBuiltData() const { CopyOfBuiltGame(work_, Folder().filename().string()); }

  // Plays the script and returns the state written at its end; an empty object when the run
  // failed.
  nlohmann::json Run(const std::string& script) {
    RunOptions options = RunOptionsIn(Folder(), work_);
    options.seed = 7;
    return RunToFinalState(options, script);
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
