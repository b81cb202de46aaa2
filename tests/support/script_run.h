#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/state_json.h"
#include "support/temp_folder.h"
#include "tools/runner/runner.h"

namespace kv::testing {

// The options of a run that plays in `gameFolder` and writes its final state into `work`.
inline RunOptions RunOptionsIn(const std::filesystem::path& gameFolder, const TempFolder& work) {
  RunOptions options;
  options.gameFolder = gameFolder;
  options.finalState = work.Path() / "final_state.json";
  return options;
}

// Plays a script's text through the runner with these options; a failure of the test when the
// text does not parse.
inline RunResult RunScriptText(const RunOptions& options, const std::string& text) {
  std::istringstream in(text);
  const ParsedScript script = ParseScript(in);
  EXPECT_EQ(script.error, "") << text;
  return RunScript(options, script);
}

// Plays the script and returns the state the run wrote at its end (`options.finalState`, in a
// folder of the test's own); a failure of the test, and an empty object,
// when the run failed. A state file left by an earlier run is removed first, so that it is never
// taken for this run's.
inline nlohmann::json RunToFinalState(const RunOptions& options, const std::string& text) {
  if (!options.finalState) {
    ADD_FAILURE() << "the run names no file for its final state";
    return nlohmann::json::object();
  }
  std::filesystem::remove(*options.finalState);
  const RunResult result = RunScriptText(options, text);
  EXPECT_TRUE(result.ok) << result.error;
  if (!result.ok) return nlohmann::json::object();
  return ReadState(*options.finalState);
}

}  // namespace kv::testing
