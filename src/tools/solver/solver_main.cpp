// korvane2-solve: finds a walkthrough of a level with the game's own rules and writes it as a
// script for korvane2-run --start-level; or judges every level of a level pack.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/level_pack.h"
#include "game/level_pack_file.h"
#include "solver/level_search.h"
#include "solver/solve_plan.h"
#include "solver/walkthrough_script.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: korvane2-solve --level N [--levels FILE] [--seed N] [--data DIR] [--out FILE]\n"
    "                     [--max-situations N] [--greed N] [--keep-crumbling-floor]\n"
    "       korvane2-solve --levels FILE [--seed N] [--data DIR] [--out DIR]\n"
    "       korvane2-solve --levels FILE --whole-game [--seed N] [--data DIR] [--out FILE]\n";

// Accepts the text only if the whole of it is one decimal number that fits 64 bits: "12" passes,
// while "12x", "+12", " 12" and an empty text do not. With "12x" the value is already set to 12
// when false comes back, so callers must test the result before using the number.
bool ParseNumber(std::string_view text, int64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Returns the exit status for a bad command line, so that callers can write `return Usage()`.
// Status 2 also covers files that cannot be read or written; 1 is kept for levels without a way.
int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

// Gives the text for each way a search can stop, the successful one included, because the pack's
// table prints it for every level. The switch has no default; the empty text after it only serves
// a value outside the enumeration.
const char* WhyNot(const kv::Walkthrough& walkthrough) {
  switch (walkthrough.stop) {
    case kv::Walkthrough::Stop::kFound:
      return "solved";
    case kv::Walkthrough::Stop::kNoWay:
      return "NOT SOLVED: every way falls or runs out of time";
    case kv::Walkthrough::Stop::kSituations:
      return "NOT SOLVED: search budget of situations spent";
    case kv::Walkthrough::Stop::kClock:
      return "NOT SOLVED: search budget of processor time spent";
  }
  return "";
}

// Reports its own failure, so callers need only turn false into status 2.
bool WriteScript(const fs::path& file, const kv::SearchOptions& options,
                 const kv::Walkthrough& walkthrough, const std::string& levelsFile) {
  std::ofstream out(file);
  kv::WriteWalkthroughScript(out, options, walkthrough, levelsFile);
  // Output is buffered, so a full disk may show only when it is flushed. A file that never opened
  // leaves the stream failed too, and the one test below catches both.
  out.flush();
  if (!out) std::fprintf(stderr, "korvane2-solve: cannot write %s\n", file.string().c_str());
  return static_cast<bool>(out);
}

// Every level of the pack, each within the solver's budget, in a table on standard output;
// status 1 when any level is not solved.
//
// In a whole game each level is met as a player meets it, after the ways found through the
// levels before; the ways make one script, from the start of the game to its end, and the
// first level without a way ends the game's judgement.
int JudgePack(const kv::SearchOptions& base, const std::string& levelsFile,
              const std::optional<fs::path>& out, bool wholeGame) {
  // The pack must be loaded: `base.levels` is used without a test, and main turns away a run
  // without --level that has no pack.
  const size_t count = base.levels->Levels.size();
  std::printf("\"%s\" by %s: %zu levels, at most %.0f s of processor time each\n\n",
              base.levels->Title.c_str(), base.levels->Author.c_str(), count,
              kv::kLevelCpuBudgetSeconds);
  std::printf("| level | name | result | fastest time | moves | situations | CPU |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  bool all = true;
  double total = 0;
  std::vector<kv::KeyHold> leadIn;
  int64_t leadInFrames = 0;
  std::ostringstream game;
  // A whole game stops after its first unsolved level, since there is no lead-in to start the next
  // one from. Levels judged separately all get their turn.
  for (size_t index = 0; index < count && (all || !wholeGame); ++index) {
    // A fresh copy for each level, so that the level number and lead-in set here never change the
    // caller's settings.
    kv::SearchOptions options = base;
    options.level = static_cast<int32_t>(index + 1);
    if (wholeGame && index > 0) {
      options.leadIn = leadIn;
      options.leadInFrames = leadInFrames;
    }
    const kv::SolvedLevel solved = kv::SolveLevel(options);
    const kv::Walkthrough& walkthrough = solved.walkthrough;
    total += solved.cpuSeconds;
    std::string time = "-";
    std::string moves = "-";
    if (walkthrough.found) {
      // Counted from the level's start: in a whole game, after the levels before.
      const int64_t frames = walkthrough.completionFrame - options.leadInFrames;
      char text[64];
      // One frame is a timer period of 55 ms. If the level was completed in frame 1500 after a
      // lead-in of 1200 frames, the row shows 300 frames and 16.5 s.
      std::snprintf(text, sizeof text, "%lld frames (%.1f s)", static_cast<long long>(frames),
                    static_cast<double>(frames) * 0.055);
      time = text;
      moves = std::to_string(walkthrough.holds.size());
    }
    std::printf("| %zu | %s | %s | %s | %s | %lld | %.2f s |\n", index + 1,
                base.levels->Levels[index].LevelName.c_str(), WhyNot(walkthrough), time.c_str(),
                moves.c_str(), static_cast<long long>(walkthrough.situations), solved.cpuSeconds);
    // Each row is pushed out at once, because the search for the next level may take long and the
    // table would otherwise seem to stand still.
    std::fflush(stdout);
    all = all && walkthrough.found;
    if (!walkthrough.found) continue;
    if (wholeGame) {
      // The holds of each solved level are added to those before them, so the next level is
      // reached by replaying every earlier way in order.
      leadIn.insert(leadIn.end(), walkthrough.holds.begin(), walkthrough.holds.end());
      // Assigned, not added: completionFrame already counts from the start of the game and so
      // includes the earlier levels.
      leadInFrames = walkthrough.completionFrame;
      // The note begins with '#', which the runner's script reader takes as a comment, so it can
      // stand between the holds.
      game << "# level " << index + 1 << ", \"" << walkthrough.levelName << "\": complete in frame "
           << walkthrough.completionFrame << ", score " << walkthrough.score << ", lives "
           << walkthrough.lives << "\n";
      kv::WriteWalkthroughHolds(game, walkthrough);
      // Only the last level's end is the end of the whole script, so the expected final state is
      // written once.
      if (index + 1 == count) {
        game << "# expect GameState " << walkthrough.gameStateAfter << " Level "
             << walkthrough.levelAfter << " Score " << walkthrough.score << " Lives "
             << walkthrough.lives << "\n";
      }
    } else if (out) {
      // Numbers are padded to two digits, so level 3 goes to level-03.txt and names sort in level
      // order up to 99. Even a 20-digit number fits the 32 characters.
      char name[32];
      std::snprintf(name, sizeof name, "level-%02zu.txt", index + 1);
      // The script is written with the settings the solver ended up using, not the ones it was
      // given. A file that cannot be written ends the judging at once with status 2.
      if (!WriteScript(*out / name, solved.used, walkthrough, levelsFile)) return 2;
    }
  }
  // The script was gathered in memory until now, so a game that was not solved to its end leaves
  // the output file untouched.
  if (wholeGame && all && out) {
    std::ofstream file(*out);
    file << "# A whole game of \"" << base.levels->Title << "\", every level's way found by\n"
         << "#   korvane2-solve --levels " << levelsFile << " --whole-game --seed " << base.seed
         << "\n# Run: korvane2-run --levels " << levelsFile << " --start-level 1 --seed "
         << base.seed << " SCRIPT\n"
         << game.str();
    file.flush();
    if (!file) {
      std::fprintf(stderr, "korvane2-solve: cannot write %s\n", out->string().c_str());
      return 2;
    }
  }
  std::printf("\n%s, %.2f s of processor time in all\n",
              all ? "every level solved" : "NOT every level solved", total);
  return all ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  kv::SearchOptions options;
  std::string outName;
  std::string levelsFile;
  bool haveLevel = false;
  bool hinted = false;  // settings given by hand: one search with them
  bool wholeGame = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--keep-crumbling-floor") {
      options.keepCrumblingFloor = true;
      hinted = true;
      continue;
    }
    if (arg == "--whole-game") {
      wholeGame = true;
      continue;
    }
    // Every option from here on takes a value, so this one test covers each `argv[++i]` below.
    if (i + 1 >= argc) return Usage();
    int64_t number = 0;
    if (arg == "--level") {
      // A first, coarse limit; the level is checked against the real number of levels once the
      // pack has been loaded.
      if (!ParseNumber(argv[++i], number) || number < 1 || number > 99) return Usage();
      options.level = static_cast<int32_t>(number);
      haveLevel = true;
    } else if (arg == "--levels") {
      levelsFile = argv[++i];
    } else if (arg == "--seed") {
      // Parsed as 64 bits so that -1 and 4294967296 are refused here instead of wrapping around in
      // the cast to 32 bits.
      if (!ParseNumber(argv[++i], number) || number < 0 || number > 0xFFFFFFFFLL) return Usage();
      options.seed = static_cast<uint32_t>(number);
    } else if (arg == "--data") {
      options.gameFolder = argv[++i];
    } else if (arg == "--max-situations") {
      if (!ParseNumber(argv[++i], number) || number < 1) return Usage();
      options.maxSituations = number;
      hinted = true;
    } else if (arg == "--greed") {
      if (!ParseNumber(argv[++i], number) || number < 0 || number > 100) return Usage();
      options.greed = static_cast<int32_t>(number);
      hinted = true;
    } else if (arg == "--out") {
      outName = argv[++i];
    } else {
      return Usage();
    }
  }
  // Loaded after the whole command line has been read, so the order of the options does not
  // matter.
  if (!levelsFile.empty()) {
    std::string error;
    options.levels = kv::LoadLevelPackFile(levelsFile, error);
    if (!options.levels) {
      std::fprintf(stderr, "korvane2-solve: %s\n", error.c_str());
      return 2;
    }
  }
  // Without a pack the limit is 11 levels, so --level 12 is refused.
  const size_t count = options.levels ? options.levels->Levels.size() : 11;
  if (!haveLevel) {
    // Judging needs a pack. Settings given by hand are refused with it, since JudgePack goes
    // through SolveLevel and they are meant for a single SearchLevel.
    if (!options.levels || hinted) return Usage();
    std::optional<fs::path> out;
    if (!outName.empty()) {
      out = outName;
      std::error_code error;
      // For separate levels --out names a folder, for a whole game a file, so only the first is
      // created. The error is not looked at here: a missing folder shows when WriteScript cannot
      // open a file in it.
      if (!wholeGame) fs::create_directories(*out, error);
    }
    return JudgePack(options, levelsFile, out, wholeGame);
  }
  if (wholeGame) return Usage();
  if (static_cast<size_t>(options.level) > count) {
    std::fprintf(stderr, "korvane2-solve: --level takes a level from 1 to %zu\n", count);
    return 2;
  }
  kv::Walkthrough walkthrough;
  // Hand-given settings get exactly one search. Otherwise SolveLevel picks the settings, and
  // `options` is replaced with the ones it used so that the script is written with those that
  // found the way.
  if (hinted) {
    walkthrough = kv::SearchLevel(options);
  } else {
    const kv::SolvedLevel solved = kv::SolveLevel(options);
    walkthrough = solved.walkthrough;
    options = solved.used;
  }
  // Progress and results go to standard error, because the script itself may go to standard
  // output.
  std::fprintf(stderr, "level %d: %s after %lld situations", options.level,
               walkthrough.found ? "found" : "none found",
               static_cast<long long>(walkthrough.situations));
  if (!walkthrough.found) {
    std::fprintf(stderr, " (%s)\n", WhyNot(walkthrough));
    return 1;
  }
  std::fprintf(stderr, ", complete in frame %lld, score %lld\n",
               static_cast<long long>(walkthrough.completionFrame),
               static_cast<long long>(walkthrough.score));
  if (outName.empty()) {
    kv::WriteWalkthroughScript(std::cout, options, walkthrough, levelsFile);
    return 0;
  }
  return WriteScript(outName, options, walkthrough, levelsFile) ? 0 : 2;
}
