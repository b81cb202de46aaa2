#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "support/built_game.h"
#include "support/file_text.h"
#include "support/temp_folder.h"
#include "tools/runner/golden_trace.h"
#include "tools/runner/monkey_input.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Every 10th frame is checked, and the last: a change shows within half a second of play.
constexpr int64_t kCheckEvery = 10;

struct GoldenCase {
  std::string name;         // the file tests/golden/NAME.txt
  int32_t level;            // the level the run starts on
  uint32_t monkeySeed = 0;  // 0: the committed walkthrough of the level; else random input
  int64_t monkeyFrames = 0;
};

// gtest names a failed case by this rather than by its bytes.
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

std::string Describe(const GoldenCase& c) {
  char text[160];
  if (c.monkeySeed == 0)
    std::snprintf(text, sizeof text, "tests/walkthroughs/level%02d.txt from level %d, seed 1",
                  c.level, c.level);
  else
    std::snprintf(text, sizeof text, "%lld frames of monkey input seed %u from level %d, seed 1",
                  static_cast<long long>(c.monkeyFrames), c.monkeySeed, c.level);
  return std::string("Golden replay: ") + text +
         ",\nevery 10th frame and the last. After an intended change of play or pictures,\n"
         "re-record with scripts/record-golden and read the diff: it shows the frames that moved.";
}

GoldenTrace Replay(const GoldenCase& c, const fs::path& folder) {
  ParsedScript script;
  if (c.monkeySeed == 0) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.txt", c.level);
    std::istringstream in(testing::ReadAll(fs::path(KV_WALKTHROUGH_DIR) / name));
    script = ParseScript(in);
    EXPECT_EQ(script.error, "");
    EXPECT_FALSE(script.events.empty()) << name;
  } else {
    script = MonkeyScript(c.monkeySeed, c.monkeyFrames);
  }
  RunOptions options;
  options.gameFolder = folder;
  options.seed = 1;
  options.startLevel = c.level;
  if (c.monkeySeed != 0) options.frames = c.monkeyFrames;
  return TraceRun(options, script, kCheckEvery);
}

class GoldenReplay : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReplay, EveryCheckedFrameMatchesTheRecording) {
  const GoldenCase& c = GetParam();
  // A game folder of its own, so that no earlier run (nor a player of the build) changes what
  // this one loads.
  testing::TempFolder work;
  const GoldenTrace replayed = Replay(c, testing::CopyOfBuiltGame(work, "game"));
  ASSERT_EQ(replayed.error, "");
  ASSERT_FALSE(replayed.frames.empty());
  const fs::path file = fs::path(KV_GOLDEN_DIR) / (c.name + ".txt");

  if (std::getenv("KV_RECORD_GOLDEN") != nullptr) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << FormatGoldenFile(Describe(c), replayed.frames);
    out.close();
    ASSERT_TRUE(out) << "cannot write " << file;
    std::printf("recorded %s: %zu frames\n", file.c_str(), replayed.frames.size());
    return;
  }

  std::istringstream in(testing::ReadAll(file));
  const GoldenTrace recorded = ParseGoldenFile(in);
  ASSERT_EQ(recorded.error, "") << file;
  ASSERT_FALSE(recorded.frames.empty()) << file << " is missing: run scripts/record-golden";
  const size_t common = std::min(recorded.frames.size(), replayed.frames.size());
  for (size_t i = 0; i < common; ++i) {
    const GoldenFrame& was = recorded.frames[i];
    const GoldenFrame& now = replayed.frames[i];
    if (was == now) continue;
    if (was.frame != now.frame)
      FAIL() << c.name << ": checked frame " << i + 1 << " was frame " << was.frame
             << ", now frame " << now.frame << " (the run's length changed)\n"
             << DescribeDifference(was, now);
    FAIL() << c.name << ": frame " << was.frame << " differs from the recording\n"
           << DescribeDifference(was, now);
  }
  EXPECT_EQ(recorded.frames.size(), replayed.frames.size())
      << c.name << ": the run ended at frame " << replayed.frames.back().frame
      << ", the recording at frame " << recorded.frames.back().frame;
}

std::vector<GoldenCase> Cases() {
  std::vector<GoldenCase> cases;
  for (int32_t level = 1; level <= 11; ++level) {
    char name[32];
    std::snprintf(name, sizeof name, "walkthrough%02d", level);
    cases.push_back({name, level});
  }
  // Random input from the start of a few levels: play, pauses, the menu and the screens
  // behind it, wherever the keys lead.
  const struct {
    uint32_t seed;
    int32_t level;
  } monkeys[] = {{1, 1}, {2, 4}, {5, 7}, {4, 10}};
  for (const auto& m : monkeys) {
    char name[32];
    std::snprintf(name, sizeof name, "monkey%u_level%02d", m.seed, m.level);
    cases.push_back({name, m.level, m.seed, 600});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenReplay, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace kv
