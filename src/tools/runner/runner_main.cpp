// korvane2-run: plays a script of timed input events against the game without a window.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "base/file_bytes.h"
#include "game/level_pack_file.h"
#include "shell/record/script.h"
#include "tools/runner/editor_run.h"
#include "tools/runner/low_table.h"
#include "tools/runner/monkey.h"
#include "tools/runner/runner.h"

namespace {

// Shown both within the help text and alone on standard error when the arguments do not fit
// together.
constexpr const char* kUsage =
    "usage: korvane2-run [--data DIR] [--levels FILE] [--seed N] [--frames N] [--start-level N]\n"
    "                    [--state FILE] SCRIPT|-\n"
    "       korvane2-run [--data DIR] [--seed N] [--low-table] --monkey N\n"
    "       korvane2-run [--data DIR] [--seed N] [--frames N] --edit FILE SCRIPT|-\n";

// The whole text has to be a number: "12x", "+5" and an empty string fail, as does a value too
// large for 64 bits. "-5" passes, so callers check the range themselves.
bool ParseNumber(std::string_view text, int64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// A script larger than this is not one: an hour of play records well under a megabyte.
constexpr uint64_t kMaxScriptBytes = uint64_t{256} << 20;

// Returns the exit status, so that callers can report and leave in one statement. Status 1 is kept
// for a broken rule or a replay that diverged.
int Fail(const std::string& message) {
  std::fprintf(stderr, "korvane2-run: %s\n", message.c_str());
  return 2;
}

// The two %s in the text take KV_VERSION and kUsage, in that order.
void PrintHelp() {
  std::printf(
      "korvane2-run %s: plays Korvane2 without a window, from a script of timed input events\n"
      "(or from random input, the monkey), as tests, bug reports and demos need.\n\n%s\n"
      "options:\n"
      "  --data DIR         the game folder holding DATA/ (default: the current folder)\n"
      "  --seed N           the clock seed (default: the script's seed line, else 1)\n"
      "  --frames N         frames of 55 ms to run in all (default: one past the last event)\n"
      "  --start-level N    begin a normal game on level N (1 to 11) at once\n"
      "  --state FILE       write the state JSON when the run ends\n"
      "  --low-table        first lay down a table of negative scores every result beats\n"
      "  --monkey N         play N frames of random input, checking the game's records\n"
      "  --edit FILE        drive the level editor of FILE (korvane2 --edit) instead of the game\n"
      "  --help, --version  this text; the version\n\n"
      "A recording made by korvane2 --record carries the best players it started from and is\n"
      "replayed in a folder of its own, never touching DIR's table; a replay that differs from\n"
      "a state the recording holds fails with status 1. Bad arguments and scripts give\n"
      "status 2. See the README for the script language.\n",
      KV_VERSION, kUsage);
}

// The script's text, read with a cap like every other file; "-" is the standard input.
std::optional<std::string> ReadScriptText(const std::string& name, std::string& refusal) {
  if (name != "-") {
    const auto bytes = kv::ReadFileBytes(name, kMaxScriptBytes, &refusal);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    // A pipe may hand over fewer bytes than asked for, so reading goes on until a read returns 0,
    // the end of the input.
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0) {
      refusal = "cannot read the standard input";
      return std::nullopt;
    }
    if (n == 0) return text;
    // Checked before appending, so the text never grows past the cap. Exactly 268435456 bytes are
    // still accepted.
    if (text.size() + static_cast<size_t>(n) > kMaxScriptBytes) {
      refusal = "larger than " + std::to_string(kMaxScriptBytes) + " bytes";
      return std::nullopt;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
}

// A soak run: its outcome on one line, and the frames each screen held, for the record.
int Monkey(const std::filesystem::path& gameFolder, uint32_t seed, int64_t frames) {
  // The values are matched by position and must follow the order of the fields in MonkeyOptions.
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

// Works in stages: read the arguments, check them against each other, read and parse the script,
// write the low table if asked, then run one of the three modes. The exit status is 0 for success,
// 1 when a monkey run breaks a rule or a replay diverges, and 2 for other failures.
int main(int argc, char** argv) {
  kv::RunOptions options;
  std::string scriptName;
  std::optional<int64_t> monkeyFrames;
  bool lowTable = false;
  std::optional<std::string> levelsFile;
  std::optional<std::string> editFile;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that lacks its value matches none of the branches that need one and ends at the
    // usage text.
    const bool hasValue = i + 1 < argc;
    int64_t number = 0;
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      return 0;
    }
    if (arg == "--version") {
      std::printf("korvane2-run %s\n", KV_VERSION);
      return 0;
    }
    if (arg == "--data" && hasValue) {
      options.gameFolder = argv[++i];
    } else if (arg == "--seed" && hasValue) {
      // The range is tested in 64 bits before narrowing; otherwise -1 would turn into 4294967295.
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
      // A provisional bound only, because --levels may come later on the command line. The real
      // count is applied once the pack is loaded.
      if (!ParseNumber(argv[++i], number) || number < 1 || number > 99)
        return Fail("--start-level takes a level from 1 to the levels' count");
      options.startLevel = static_cast<int32_t>(number);
    } else if (arg == "--monkey" && hasValue) {
      if (!ParseNumber(argv[++i], number) || number < 0)
        return Fail("--monkey takes a whole number of frames from 0 on");
      monkeyFrames = number;
    } else if (arg == "--edit" && hasValue) {
      editFile = argv[++i];
    } else if (arg == "--low-table") {
      lowTable = true;
    } else if (arg == "--state" && hasValue) {
      options.finalState = argv[++i];
    } else if (scriptName.empty() && (arg == "-" || arg.substr(0, 1) != "-")) {
      // A lone "-" counts as a script name, but other words starting with a dash do not. A second
      // script name falls through to the usage text.
      scriptName = arg;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  // The command line is whole and sound before anything is touched.
  std::error_code error;
  // The form with an error code does not throw; a folder that is missing or cannot be examined is
  // simply refused.
  if (!std::filesystem::is_directory(options.gameFolder, error))
    return Fail("--data: " + options.gameFolder.string() + " is not a folder");
  if (levelsFile) {
    std::string why;
    options.levels = kv::LoadLevelPackFile(*levelsFile, why);
    if (!options.levels) return Fail(why);
  }
  // With the eleven built-in levels, --start-level 12 passed the first bound of 99 and is refused
  // here.
  const int64_t levelCount =
      options.levels ? static_cast<int64_t>(options.levels->Levels.size()) : 11;
  if (options.startLevel && *options.startLevel > levelCount)
    return Fail("--start-level takes a level from 1 to " + std::to_string(levelCount));
  // Options a monkey run would not use are refused rather than silently ignored. The test asks
  // whether --monkey was given, not for its number, so --monkey 0 is still a monkey run.
  if (monkeyFrames && (!scriptName.empty() || options.frames || options.startLevel ||
                       options.finalState || options.levels)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // An editor script can be combined with --data, --seed and --frames only.
  if (editFile &&
      (monkeyFrames || lowTable || options.startLevel || options.finalState || options.levels)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (!monkeyFrames && scriptName.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  kv::ParsedScript script;
  // The script is read and parsed before the low table is written, so a script with an error
  // leaves the game folder as it was.
  if (!monkeyFrames) {
    std::string refusal;
    const std::optional<std::string> text = ReadScriptText(scriptName, refusal);
    if (!text) return Fail("cannot read " + scriptName + ": " + refusal);
    std::istringstream in(*text);
    script = kv::ParseScript(in);
    if (!script.error.empty()) return Fail(scriptName + ": " + script.error);
  }
  // Written before the mode is chosen, so it serves both a monkey run and a script.
  if (lowTable) {
    const kv::FileWriteResult written = kv::WriteLowBestPlayersTable(options.gameFolder);
    if (!written.Written()) return Fail("--low-table: " + written.error);
  }
  if (editFile) {
    const kv::RunResult edited = kv::RunEditorScript(options, *editFile, script);
    if (!edited.ok) return Fail(scriptName + ": " + edited.error);
    return 0;
  }
  if (monkeyFrames) return Monkey(options.gameFolder, options.seed.value_or(1), *monkeyFrames);
  const kv::RunResult result = kv::RunScript(options, script);
  // Has to be tested before ok, because a diverged result is also not ok and would otherwise leave
  // with status 2.
  if (result.diverged) {
    std::fprintf(stderr, "korvane2-run: %s: %s\n", scriptName.c_str(), result.error.c_str());
    return 1;
  }
  if (!result.ok) return Fail(scriptName + ": " + result.error);
  return 0;
}
