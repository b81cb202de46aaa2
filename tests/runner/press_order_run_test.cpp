#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "support/script_run.h"
#include "support/temp_folder.h"
#include "tools/runner/low_table.h"
#include "tools/runner/runner.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Every press reaches the rules as its own event, in the order made: two taps in one frame, a tap
// while the figure still moves, letters typed faster than the frames run.
class PressOrder : public ::testing::Test {
 protected:
  nlohmann::json Run(const std::string& script, std::optional<int32_t> startLevel = std::nullopt,
                     bool lowTable = false) {
    const fs::path folder = work_.Path() / ("game" + std::to_string(++runs_));
    fs::create_directories(folder / "DATA");
    if (lowTable) {
      EXPECT_TRUE(WriteLowBestPlayersTable(folder).Written());
    }
    RunOptions options = testing::RunOptionsIn(folder, work_);
    options.seed = 5;
    options.startLevel = startLevel;
    return testing::RunToFinalState(options, script);
  }

  TempFolder work_;
  int runs_ = 0;
};

TEST_F(PressOrder, TwoTapsOfRightInOneMenuFrameStepTheChosenLevelTwice) {
  const nlohmann::json state =
      Run("0 press Space\n5 press Space\n20 press Down\n30 down Right\n30 up Right\n30 down Right\n"
          "30 up Right\n40 press Escape\n");
  EXPECT_EQ(state.at("MenuSelection"), 2);
  EXPECT_EQ(state.at("ChosenLevel"), 3);
}

// Level 1 starts the figure on (6, 6) with plain floor to its left at (5, 6) and holes to its
// right and below: Left then Right walks there and back, and a Right that is lost leaves it on
// (5, 6). Holding Left walks on into the hole at (4, 6).
struct WalkCase {
  const char* name;
  const char* input;
  int column;
  int lastDirection;  // 1 Left, 2 Right
};

const WalkCase kWalks[] = {
    {"TwoTapsInOneFrame", "3 press Left\n3 press Right\n", 6, 2},
    {"ATapWhileMoving", "3 press Left\n4 press Right\n", 6, 2},
    {"ATapOnTheFrameOfArrival", "3 press Left\n5 press Right\n", 6, 2},
    {"ReleasedWhileItsRepeatsCame", "3 down Left\n3 repeat Left\n4 repeat Left\n4 up Left\n", 5, 1},
    {"HeldThenATap", "3 down Left\n4 up Left\n4 press Right\n", 6, 2},
};

class Walks : public PressOrder, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(Walks, EndWhereEveryPressInItsOrderLeads) {
  const WalkCase& c = GetParam();
  const nlohmann::json state = Run(std::string(c.input) + "60 press Escape\n", 1);
  const nlohmann::json& player = state.at("Player");
  EXPECT_EQ(state.at("GameProgress").at("Lives"), 5) << "the figure fell";
  EXPECT_EQ(player.at("FromCol"), c.column);
  EXPECT_EQ(player.at("FromRow"), 6);
  EXPECT_EQ(player.at("LastDirection"), c.lastDirection);
  EXPECT_EQ(player.at("Motion"), 0);
}

// Taps 50 ms apart, Left and Right by turns, walk there and back once each: ten of them walk
// further (and score more) than the first eight, and end on the start cell.
TEST_F(PressOrder, TenQuickTapsAreTenSteps) {
  auto taps = [](int count) {
    std::string script;
    for (int tap = 0; tap < count; ++tap)
      script +=
          std::to_string(3 + tap * 50 / 55) + (tap % 2 == 0 ? " press Left\n" : " press Right\n");
    return script + "60 press Escape\n";
  };
  const nlohmann::json ten = Run(taps(10), 1);
  const nlohmann::json eight = Run(taps(8), 1);
  EXPECT_EQ(ten.at("GameProgress").at("Lives"), 5);
  EXPECT_EQ(ten.at("Player").at("FromCol"), 6);
  EXPECT_EQ(ten.at("Player").at("LastDirection"), 2);
  EXPECT_GT(ten.at("GameProgress").at("Score"), eight.at("GameProgress").at("Score"));
}

INSTANTIATE_TEST_SUITE_P(Level1, Walks, ::testing::ValuesIn(kWalks),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PressOrder, HoldingAKeyStillWalksOnFromCellToCell) {
  const nlohmann::json state = Run("3 down Left\n9 up Left\n40 press Escape\n", 1);
  // Past (5, 6) lies the hole at (4, 6): the held key walked on into it.
  EXPECT_LT(state.at("GameProgress").at("Lives"), 5);
}

TEST_F(PressOrder, PressesMadeForTheMenuDoNotWalkTheFigureOfTheGameItStarts) {
  const nlohmann::json state =
      Run("0 press Space\n1 press Space\n3 press Space\n3 press Left\n3 press Left\n30 press P\n");
  EXPECT_EQ(state.at("GameState"), 0);
  EXPECT_EQ(state.at("Player").at("FromCol"), 6);
}

// Each name typed a key at a time at a fast typist's pace, after six Backspaces clear the low
// table's "low 10" from the field, then Enter.
std::string TypedName(const std::string& name, int gapMs) {
  std::string script = "3 press E\n";
  for (int frame = 5; frame <= 10; ++frame) script += std::to_string(frame) + " press Backspace\n";
  int64_t frame = 12;
  for (size_t i = 0; i < name.size(); ++i) {
    const int64_t at = frame + static_cast<int64_t>(i) * gapMs / 55;
    script += std::to_string(at) + " press " +
              (name[i] == ' ' ? "Space" : std::string(1, name[i])) + "\n";
  }
  frame += static_cast<int64_t>(name.size()) * gapMs / 55 + 1;
  script += std::to_string(frame) + " press Enter\n" + std::to_string(frame + 5) + " press Space\n";
  return script;
}

TEST_F(PressOrder, FastTypingKeepsTheLettersInTheOrderTyped) {
  for (const auto& [name, gapMs] :
       {std::pair<std::string, int>{"QA TESTER9X", 40}, {"ANNA BELL", 30}, {"ZYX 321 CBA", 30}}) {
    const nlohmann::json state = Run(TypedName(name, gapMs), 1, /*lowTable=*/true);
    EXPECT_EQ(state.at("BestPlayers").at(0).at("Name"), name) << gapMs << " ms a key";
  }
}

// A gamepad alone: Back ends the game, and on the name entry B erases, Up and Down choose a
// character, A accepts it and Start files the name; elsewhere Y is any key.
TEST_F(PressOrder, APadAloneEntersAName) {
  std::string script = "3 press PadBack\n";
  int frame = 5;
  auto at = [&frame](const char* key) { return std::to_string(frame++) + " press " + key + "\n"; };
  for (int erase = 0; erase < 6; ++erase) script += at("PadB");
  for (const char* key : {"Up", "Up", "PadA", "Down", "PadA", "PadA", "Up", "PadStart"})
    script += at(key);
  script += at("PadY");
  const nlohmann::json state = Run(script, 1, /*lowTable=*/true);
  EXPECT_EQ(state.at("BestPlayers").at(0).at("Name"), "BAA");
  EXPECT_EQ(state.at("GameState"), 2) << "Y left the best players for the menu";
}

// The pointer left resting where an item will stand chooses nothing when the menu comes; a motion
// over the menu or a click does.
TEST_F(PressOrder, APointerRestingFromBeforeTheMenuDoesNotChooseAnItem) {
  const nlohmann::json resting = Run("3 move 320 151\n4 press E\n20 press Escape\n", 1);
  EXPECT_EQ(resting.at("GameState"), 2);
  EXPECT_EQ(resting.at("MenuSelection"), 1);
  const nlohmann::json moved =
      Run("3 move 320 151\n4 press E\n20 move 320 152\n24 press Escape\n", 1);
  EXPECT_EQ(moved.at("MenuSelection"), 2);
  const nlohmann::json clicked = Run("3 move 320 151\n4 press E\n20 click 320 215\n", 1);
  EXPECT_EQ(clicked.at("GameState"), 3) << "the click opens Winners, under it";
}

}  // namespace
}  // namespace kv
