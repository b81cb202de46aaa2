#include "shell/run_frame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/levels.h"
#include "game/machinery.h"
#include "game/play_state.h"
#include "platform/headless_host.h"

namespace kv {
namespace {

constexpr int kKeyA = 65;

class RunFrameTest : public ::testing::Test {
 protected:
  RunFrameTest() {
    AttachHost(machine, &host);
    machine.sound.log = &log;
    StartLevel(game);  // every screen finds a level, as the window's creation provides
  }
  HeadlessHost host;
  SoundLog log;
  PlayState game;
  Machinery machine;
};

// Each frame advances both counters by one, and each wraps from 65535 to 0 on its own.
TEST_F(RunFrameTest, BothCountersWrapFrom65535ToZero) {
  game.GameState = kStateStory;
  game.FrameTicks = 65535;
  game.LevelTicks = 65534;
  RunFrame(game, machine);
  EXPECT_EQ(game.FrameTicks, 0);
  EXPECT_EQ(game.LevelTicks, 65535);
  RunFrame(game, machine);
  EXPECT_EQ(game.FrameTicks, 1);
  EXPECT_EQ(game.LevelTicks, 0);
}

class UnchangedState : public RunFrameTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(UnchangedState, RepaintsTheScreenExactlyOnce) {
  game.GameState = GetParam();
  FillBox(machine.screen.ScreenBuffer, 0, 0, kScreenWidth, kScreenHeight, 12);
  RunFrame(game, machine);
  EXPECT_EQ(game.GameState, GetParam());
  EXPECT_EQ(host.RepaintCount(), 1);
  EXPECT_EQ(host.PacedRepaintCount(), 0);
  EXPECT_EQ(machine.screen.Repaints, 1);
  ASSERT_EQ(host.VisibleRgb().size(), static_cast<size_t>(kScreenWidth * kScreenHeight));
  EXPECT_EQ(host.VisibleRgb()[0], 0xFC5454u);  // colour 12
}

INSTANTIATE_TEST_SUITE_P(States, UnchangedState,
                         ::testing::Values(kStateTitle, kStatePlay, kStateStory, kStateStartPage));

struct ChangeCase {
  const char* Name;
  int32_t State;
  bool StartsMenuMusic;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.Name; }

class ChangedState : public RunFrameTest, public ::testing::WithParamInterface<ChangeCase> {};

// Any key leaves the start page and the story for the menu; the frame that changes the screen
// does not repaint: the new screen presents its own first picture through its dissolve.
TEST_P(ChangedState, IsNotRepaintedByTheFrame) {
  game.GameState = GetParam().State;
  game.keys.SetKeyDown(kKeyA);
  RunFrame(game, machine);
  EXPECT_EQ(game.GameState, kStateMenu);
  EXPECT_FALSE(game.keys.AnyKeyDown());
  // Only the menu's dissolve shows pictures: 16 paced ones, none from the frame itself.
  EXPECT_EQ(host.PacedRepaintCount(), 16);
  EXPECT_EQ(host.RepaintCount(), 16);
  if (GetParam().StartsMenuMusic) {
    ASSERT_EQ(log.requests.size(), 1u);
    EXPECT_STREQ(log.requests[0].op, "PlayLooped");
    EXPECT_EQ(log.requests[0].id, 20);
  } else {
    EXPECT_TRUE(log.requests.empty()) << "the menu's music is still playing";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ChangedState,
                         ::testing::Values(ChangeCase{"StartPage", kStateStartPage, true},
                                           ChangeCase{"Story", kStateStory, false}),
                         [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace kv
