#include "shell/record/input_recorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_bytes.h"
#include "base/key_table.h"
#include "persist/best_players_file.h"
#include "platform/frame_period.h"
#include "platform/headless_host.h"
#include "platform/system_facts.h"
#include "shell/kv_form.h"
#include "shell/record/recorded_table.h"
#include "shell/record/state_json.h"
#include "support/built_game.h"
#include "support/state_json.h"
#include "support/temp_folder.h"
#include "tools/runner/golden_trace.h"
#include "tools/runner/runner.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

struct Recorded {
  std::string script;
  std::vector<uint64_t> hashes;  // the play state after each timer period
  nlohmann::ordered_json finalState;
};

// A player's session as the window delivers it, through the recorder: events come between the
// timer periods, several or none at a time, and periods run only while the game's timer is on.
class Window {
 public:
  Window(const fs::path& folder, uint32_t seed) {
    host_.SetClockSeed(seed);
    form_ = std::make_unique<TKVForm>(host_, folder);
    form_->StartProgram();
    recorder_ = std::make_unique<InputRecorder>(
        *form_, [this](const std::string& line) { recorded_.script += line + "\n"; });
    recorder_->Begin(host_.ClockSeed(), RecordedTable(form_->Game()));
    recorder_->CheckStates([this] { return StateDigest(*form_); });
  }

  WindowEvents& Events() { return *recorder_; }
  void Periods(int count) {
    for (int i = 0; i < count && !host_.Terminated(); ++i) {
      if (!recorder_->TimerEnabled()) continue;
      host_.AdvanceMs(kFramePeriodMs);
      recorder_->ThreadedTimer1Timer();
      recorded_.hashes.push_back(PlayStateHash(form_->Game()));
    }
  }
  void Press(int key) {
    Events().FormKeyDown(key);
    Events().FormKeyUp(key);
  }
  bool Ended() const { return host_.Terminated(); }
  Recorded Finish() {
    form_->FormDestroy();
    recorded_.finalState = StateJson(*form_, host_.Terminated());
    recorder_->Comment(kFinalStateMark + RecordedState(*form_, host_.Terminated()).dump());
    return recorded_;
  }

 private:
  HeadlessHost host_;
  std::unique_ptr<TKVForm> form_;
  std::unique_ptr<InputRecorder> recorder_;
  Recorded recorded_;
};

// Into a game and a walk of random input: arrows held and let go, the pointer, clicks in the
// play area, P, the focus and the minimise coming and going; then the window's close.
Recorded RecordSession(const fs::path& folder, uint32_t seed) {
  Window window(folder, seed);
  window.Periods(3);  // the title waits: the timer is off, no period runs
  window.Press(kKeySpace);
  window.Periods(3);
  window.Press(kKeySpace);
  window.Periods(2);
  window.Press(kKeySpace);  // the menu's Start: the level intro, then play
  window.Periods(40);
  window.Events().FormKeyDown(kKeyRight);
  window.Periods(4);
  window.Events().FormKeyUp(kKeyRight);
  std::mt19937 random(seed);
  const int arrows[] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown};
  for (int step = 0; step < 400 && !window.Ended(); ++step) {
    WindowEvents& events = window.Events();
    const int x = static_cast<int>(random() % 640);
    const int y = 40 + static_cast<int>(random() % 360);  // below the caption strip
    switch (random() % 12) {
      case 0:
        events.FormKeyDown(arrows[random() % 4]);
        break;
      case 1:
        events.FormKeyUp(arrows[random() % 4]);
        break;
      case 2:
        events.ScreenMouseMove(x, y);
        break;
      case 3:
        events.ScreenMouseDown(x, y);
        events.ScreenMouseUp(x, y);
        break;
      case 4:
        window.Press(random() % 8 == 0 ? kKeyP : kKeySpace);
        break;
      case 5:
        if (random() % 4 == 0) {
          events.AppDeactivate();
          events.AppActivate();
        } else if (random() % 4 == 0) {
          events.AppMinimise();
          window.Periods(static_cast<int>(random() % 3));
          events.AppRestore();
        }
        break;
      default:
        window.Periods(1 + static_cast<int>(random() % 3));
        break;
    }
  }
  window.Events().CloseRequested();
  return window.Finish();
}

struct Replayed {
  RunResult result;
  std::vector<uint64_t> hashes;
  nlohmann::json finalState;
};

Replayed Replay(const fs::path& folder, const std::string& script,
                std::optional<uint32_t> seed = std::nullopt) {
  std::istringstream in(script);
  const ParsedScript parsed = ParseScript(in);
  EXPECT_EQ(parsed.error, "");
  Replayed replayed;
  RunOptions options;
  options.gameFolder = folder;
  options.seed = seed;
  options.finalState = folder / "final.json";
  options.afterFrame = [&](int64_t, const PlayState& game, const HeadlessHost&) {
    replayed.hashes.push_back(PlayStateHash(game));
  };
  replayed.result = RunScript(options, parsed);
  // A replay that strays from the recording ends there, without a final state.
  if (!replayed.result.ok) return replayed;
  replayed.finalState = testing::ReadState(*options.finalState);
  // The replay's sounds keep the runner's time, not the player's.
  replayed.finalState.erase("Sounds");
  return replayed;
}

// The index of the first period whose state differs, or -1 when the two runs agree throughout.
int64_t FirstDifference(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return static_cast<int64_t>(i);
  return a.size() == b.size() ? -1 : static_cast<int64_t>(std::min(a.size(), b.size()));
}

// The script with one line changed: `edit` gets the line and gives what replaces it.
std::string EditLine(const std::string& script, const std::string& line, const std::string& by) {
  const size_t at = script.find("\n" + line + "\n");
  EXPECT_NE(at, std::string::npos) << line << " not in\n" << script;
  if (at == std::string::npos) return script;
  return script.substr(0, at + 1) + by + script.substr(at + 1 + line.size() + 1);
}

class InputRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recorded_ = RecordSession(testing::CopyOfBuiltGame(work_, "recorded"), kSeed);
    ASSERT_GT(recorded_.hashes.size(), 100u);
  }
  Replayed ReplayCopy(const std::string& script, std::optional<uint32_t> seed = std::nullopt) {
    return Replay(testing::CopyOfBuiltGame(work_, "replay" + std::to_string(++replays_)), script,
                  seed);
  }

  static constexpr uint32_t kSeed = 20261215;
  testing::TempFolder work_;
  Recorded recorded_;
  int replays_ = 0;
};

TEST_F(InputRecorderTest, TheRecordingReplaysToTheSameStateInEveryPeriod) {
  EXPECT_EQ(recorded_.script.rfind("# A game recorded", 0), 0u) << recorded_.script;
  EXPECT_NE(recorded_.script.find("\nseed " + std::to_string(kSeed) + "\n"), std::string::npos);
  const Replayed replayed = ReplayCopy(recorded_.script);
  ASSERT_TRUE(replayed.result.ok) << replayed.result.error;
  EXPECT_EQ(FirstDifference(recorded_.hashes, replayed.hashes), -1);
  EXPECT_EQ(replayed.finalState, nlohmann::json(recorded_.finalState));
  EXPECT_EQ(recorded_.finalState.at("Terminated"), true);
}

// The comparison above would see a single event lost or a period late, and a replay from
// another seed.
TEST_F(InputRecorderTest, ALostOrLateEventOrAnotherSeedIsSeen) {
  // The Right held right after the intro: four periods of the figure's walk.
  const size_t down = recorded_.script.find(" down Right\n");
  ASSERT_NE(down, std::string::npos);
  const size_t start = recorded_.script.rfind('\n', down) + 1;
  const std::string line = recorded_.script.substr(start, down + 11 - start);
  const int64_t frame = std::stoll(line);

  const Replayed lost = ReplayCopy(EditLine(recorded_.script, line, ""));
  EXPECT_EQ(FirstDifference(recorded_.hashes, lost.hashes), frame) << line;
  const Replayed late =
      ReplayCopy(EditLine(recorded_.script, line, std::to_string(frame + 1) + " down Right\n"));
  EXPECT_EQ(FirstDifference(recorded_.hashes, late.hashes), frame) << line;
  const Replayed reseeded = ReplayCopy(recorded_.script, kSeed + 1);
  EXPECT_NE(FirstDifference(recorded_.hashes, reseeded.hashes), -1);

  // The runner sees each itself, at the first state the recording holds after the change.
  for (const Replayed* strayed : {&lost, &late, &reseeded}) {
    EXPECT_FALSE(strayed->result.ok);
    EXPECT_TRUE(strayed->result.diverged) << strayed->result.error;
  }
  const int64_t firstCheck =
      (frame / InputRecorder::kCheckFrames + 1) * InputRecorder::kCheckFrames;
  EXPECT_NE(lost.result.error.find("at frame " + std::to_string(firstCheck) + " "),
            std::string::npos)
      << lost.result.error;
  EXPECT_NE(reseeded.result.error.find("at frame 20 "), std::string::npos) << reseeded.result.error;
}

// A recording carries the table its game started from: replayed in a folder holding another
// table it plays the same, and that folder's table is never touched.
TEST(InputRecording, ReplaysAnywhereAndNeverTouchesTheFoldersTable) {
  testing::TempFolder work;
  const fs::path recordedIn = testing::CopyOfBuiltGame(work, "recorded");
  BestPlayers table;
  for (int slot = 1; slot <= kBestPlayerSlots; ++slot)
    table.Slot(slot) = {"Rec " + std::to_string(slot), 700000 - slot, 2};
  Random random;
  ASSERT_TRUE(
      SaveBestPlayers(table, 1, 3, recordedIn, random, ReadLinuxSystemFacts(recordedIn)).Written());
  const Recorded recorded = RecordSession(recordedIn, 99);
  EXPECT_EQ(recorded.finalState.at("BestPlayers").at(0).at("Name"), "rec 1");

  const fs::path elsewhere = testing::CopyOfBuiltGame(work, "elsewhere");
  const fs::path file = elsewhere / "DATA" / "one.cfg";
  const auto before = ReadFileBytes(file, kMaxBestPlayersFileBytes);
  const Replayed replayed = Replay(elsewhere, recorded.script);
  ASSERT_TRUE(replayed.result.ok) << replayed.result.error;
  EXPECT_EQ(replayed.finalState, nlohmann::json(recorded.finalState));
  EXPECT_EQ(ReadFileBytes(file, kMaxBestPlayersFileBytes), before);
}

}  // namespace
}  // namespace kv
