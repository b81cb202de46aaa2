// korvane2-run: plays a script of timed input events against the game without a window.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "game/level_pack_file.h"
#include "shell/record/script.h"
#include "tools/runner/low_table.h"
#include "tools/runner/monkey.h"
#include "tools/runner/runner.h"

namespace {

constexpr const char* kUsage =
    "usage: korvane2-run [--data DIR] [--levels FILE] [--seed N] [--frames N] [--start-level N]\n"
    "                    [--state FILE] SCRIPT|-\n"
    "       korvane2-run [--data DIR] [--seed N] [--low-table] --monkey N\n";

bool ParseNumber(std::string_view text, int64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "korvane2-run: %s\n", message.c_str());
  return 2;
}

// A soak run: its outcome on one line, and the periods each screen held, for the record.
int Monkey(const std::filesystem::path& gameFolder, uint32_t seed, int64_t frames) {
  const kv::MonkeyResult result = kv::RunMonkey({gameFolder, seed, frames});
  if (!result.ok) {
    std::fprintf(stderr, "korvane2-run: monkey: %s\n", result.breach.c_str());
    return 1;
  }
  std::printf("monkey: %lld frames, seed %u, %lld game instances, no rule broken\n",
              static_cast<long long>(result.framesRun), seed,
              static_cast<long long>(result.instances));
  std::printf("frames per GameState -1..6:");
  for (int64_t count : result.framesInState) std::printf(" %lld", static_cast<long long>(count));
  std::printf("\n");
  std::printf("name entry reached %lld times\n", static_cast<long long>(result.nameEntries));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  kv::RunOptions options;
  std::string scriptName;
  std::optional<int64_t> monkeyFrames;
  bool lowTable = false;
  std::optional<std::string> levelsFile;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    int64_t number = 0;
    if (arg == "--data" && hasValue) {
      options.gameFolder = argv[++i];
    } else if (arg == "--seed" && hasValue) {
      if (!ParseNumber(argv[++i], number) || number < 0 || number > 0xFFFFFFFFLL)
        return Fail("--seed takes a whole number from 0 to 4294967295");
      options.seed = static_cast<uint32_t>(number);
    } else if (arg == "--frames" && hasValue) {
      if (!ParseNumber(argv[++i], number) || number < 0 || number > kv::kMaxScriptFrame)
        return Fail("--frames takes a whole number from 0 to " +
                    std::to_string(kv::kMaxScriptFrame));
      options.frames = number;
    } else if (arg == "--levels" && hasValue) {
      levelsFile = argv[++i];
    } else if (arg == "--start-level" && hasValue) {
      if (!ParseNumber(argv[++i], number) || number < 1 || number > 99)
        return Fail("--start-level takes a level from 1 to the levels' count");
      options.startLevel = static_cast<int32_t>(number);
    } else if (arg == "--monkey" && hasValue) {
      if (!ParseNumber(argv[++i], number) || number < 0)
        return Fail("--monkey takes a whole number of frames from 0 on");
      monkeyFrames = number;
    } else if (arg == "--low-table") {
      lowTable = true;
    } else if (arg == "--state" && hasValue) {
      options.finalState = argv[++i];
    } else if (scriptName.empty() && (arg == "-" || arg.substr(0, 1) != "-")) {
      scriptName = arg;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (levelsFile) {
    std::string error;
    options.levels = kv::LoadLevelPackFile(*levelsFile, error);
    if (!options.levels) return Fail(error);
  }
  const int64_t levelCount =
      options.levels ? static_cast<int64_t>(options.levels->Levels.size()) : 11;
  if (options.startLevel && *options.startLevel > levelCount)
    return Fail("--start-level takes a level from 1 to " + std::to_string(levelCount));
  if (lowTable) {
    const kv::FileWriteResult written = kv::WriteLowBestPlayersTable(options.gameFolder);
    if (!written.Written()) return Fail("--low-table: " + written.error);
  }
  if (monkeyFrames) {
    if (!scriptName.empty() || options.frames || options.startLevel || options.finalState ||
        options.levels) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    return Monkey(options.gameFolder, options.seed.value_or(1), *monkeyFrames);
  }
  if (scriptName.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  kv::ParsedScript script;
  if (scriptName == "-") {
    script = kv::ParseScript(std::cin);
  } else {
    std::ifstream in(scriptName);
    if (!in) return Fail("cannot read " + scriptName);
    script = kv::ParseScript(in);
  }
  if (!script.error.empty()) return Fail(scriptName + ": " + script.error);
  const kv::RunResult result = kv::RunScript(options, script);
  if (!result.ok) return Fail(scriptName + ": " + result.error);
  return 0;
}
