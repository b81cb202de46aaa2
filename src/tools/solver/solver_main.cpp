// korvane2-solve: finds a walkthrough of a level with the game's own rules and writes it as a
// script for korvane2-run --start-level.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/solver/level_search.h"
#include "tools/solver/walkthrough_script.h"

namespace {

constexpr const char* kUsage =
    "usage: korvane2-solve --level N [--seed N] [--data DIR] [--max-situations N] [--greed N]\n"
    "                     [--keep-crumbling-floor] [--out FILE]\n";

bool ParseNumber(std::string_view text, int64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  kv::SearchOptions options;
  std::string outName;
  bool haveLevel = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--keep-crumbling-floor") {
      options.keepCrumblingFloor = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    int64_t number = 0;
    if (arg == "--level") {
      if (!ParseNumber(argv[++i], number) || number < 1 || number > 11) return Usage();
      options.level = static_cast<int32_t>(number);
      haveLevel = true;
    } else if (arg == "--seed") {
      if (!ParseNumber(argv[++i], number) || number < 0 || number > 0xFFFFFFFFLL) return Usage();
      options.seed = static_cast<uint32_t>(number);
    } else if (arg == "--data") {
      options.gameFolder = argv[++i];
    } else if (arg == "--max-situations") {
      if (!ParseNumber(argv[++i], number) || number < 1) return Usage();
      options.maxSituations = number;
    } else if (arg == "--greed") {
      if (!ParseNumber(argv[++i], number) || number < 0 || number > 100) return Usage();
      options.greed = static_cast<int32_t>(number);
    } else if (arg == "--out") {
      outName = argv[++i];
    } else {
      return Usage();
    }
  }
  if (!haveLevel) return Usage();
  const kv::Walkthrough walkthrough = kv::SearchLevel(options);
  std::fprintf(stderr, "level %d: %s after %lld situations", options.level,
               walkthrough.found ? "found" : "none found",
               static_cast<long long>(walkthrough.situations));
  if (!walkthrough.found) {
    std::fputs("\n", stderr);
    return 1;
  }
  std::fprintf(stderr, ", complete in period %lld, score %lld\n",
               static_cast<long long>(walkthrough.completionFrame),
               static_cast<long long>(walkthrough.score));
  if (outName.empty()) {
    kv::WriteWalkthroughScript(std::cout, options, walkthrough);
    return 0;
  }
  std::ofstream out(outName);
  kv::WriteWalkthroughScript(out, options, walkthrough);
  out.flush();
  if (!out) {
    std::fprintf(stderr, "korvane2-solve: cannot write %s\n", outName.c_str());
    return 2;
  }
  return 0;
}
