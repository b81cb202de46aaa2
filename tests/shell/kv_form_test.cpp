#include "shell/kv_form.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/headless_host.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

using testing::TempFolder;

constexpr int kKeyA = 65;

// A window over an empty game folder (no pictures, no sounds), created and shown.
class FormTest : public ::testing::Test {
 protected:
  FormTest() : form(host, folder.Path()) {
    form.StartProgram();
    // A start page that differs from the title everywhere, to see the dissolve bring it in.
    FillBox(form.Machine().screen.ScreenBuffer, 0, 0, kScreenWidth, kScreenHeight, 11);
    FillBox(form.Machine().screen.EffectBuffer, 0, 0, kScreenWidth, kScreenHeight, 44);
  }

  PlayState& game() { return form.Game(); }
  KeyTable& keys() { return form.Game().keys; }

  // The loop running on the screen `state`, with an empty key table.
  void RunningIn(int32_t state, bool paused = false) {
    form.FormKeyDown(kKeySpace);
    ASSERT_TRUE(form.Running);
    game().GameState = state;
    game().Paused = paused;
  }

  // A frame whose handler reads no key (the title has none), so that it only marks the keys
  // down so far as seen.
  void FrameThatReadsNoKeys() {
    const int32_t state = game().GameState;
    const bool paused = game().Paused;
    game().GameState = kStateTitle;
    game().Paused = false;
    form.ThreadedTimer1Timer();
    game().GameState = state;
    game().Paused = paused;
  }

  bool ShowsStartPage() {
    const Bitmap& shown = form.Machine().screen.ScreenBuffer;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i)
      if (shown.Pixels()[i] != 44) return false;
    return true;
  }

  TempFolder folder;
  HeadlessHost host;
  SoundLog log;  // outlives the window, which stops the sound when it goes
  TKVForm form;
};

TEST_F(FormTest, BeforeTheFirstInputNoFrameRuns) {
  const int repaints = host.RepaintCount();
  for (int i = 0; i < 3; ++i) form.ThreadedTimer1Timer();
  EXPECT_FALSE(form.TimerEnabled());
  EXPECT_EQ(game().GameState, kStateTitle);
  EXPECT_EQ(game().FrameTicks, 0);
  EXPECT_EQ(game().LevelTicks, 0);
  EXPECT_EQ(host.RepaintCount(), repaints);
}

struct FirstInput {
  const char* Name;
  void (*Give)(TKVForm&);
};

void PrintTo(const FirstInput& c, std::ostream* os) { *os << c.Name; }

const FirstInput kFirstInputs[] = {
    {"Key", [](TKVForm& f) { f.FormKeyDown(kKeyA); }},
    {"HeldKey", [](TKVForm& f) { f.FormKeyDown(kKeyLeft); }},
    {"Click", [](TKVForm& f) { f.ScreenMouseDown(320, 200); }},
    {"ClickLeftOfTheMinimiseZone", [](TKVForm& f) { f.ScreenMouseDown(581, 0); }},
    {"ClickBelowTheCloseZone", [](TKVForm& f) { f.ScreenMouseDown(639, 28); }},
};

class FirstInputTest : public FormTest, public ::testing::WithParamInterface<FirstInput> {};

// The first key or click dissolves the start page in and starts the timer, and is seen by no
// frame.
TEST_P(FirstInputTest, StartsTheLoopWithoutBeingRecorded) {
  const int paced = host.PacedRepaintCount();
  GetParam().Give(form);
  EXPECT_EQ(game().GameState, kStateStartPage);
  EXPECT_TRUE(form.Running);
  EXPECT_TRUE(form.TimerEnabled());
  EXPECT_FALSE(keys().AnyKeyDown());
  EXPECT_TRUE(ShowsStartPage());
  EXPECT_EQ(host.PacedRepaintCount() - paced, 16);
  form.ScreenMouseUp(320, 200);
  form.FormKeyUp(kKeyA);
  form.ThreadedTimer1Timer();
  EXPECT_EQ(game().GameState, kStateStartPage);
  EXPECT_EQ(game().FrameTicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Inputs, FirstInputTest, ::testing::ValuesIn(kFirstInputs),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(FormTest, SecondKeyLeavesTheStartPageForTheMenuWithItsMusic) {
  form.Machine().sound.log = &log;
  form.FormKeyDown(kKeyA);
  form.ThreadedTimer1Timer();
  EXPECT_EQ(game().GameState, kStateStartPage);
  form.FormKeyDown(kKeyA);
  form.ThreadedTimer1Timer();
  EXPECT_EQ(game().GameState, kStateMenu);
  EXPECT_FALSE(keys().AnyKeyDown());
  ASSERT_EQ(log.requests.size(), 1u);
  EXPECT_STREQ(log.requests[0].op, "PlayLooped");
  EXPECT_EQ(log.requests[0].id, 20);
}

// Every press joins the queue; in play the arrows and X, D, Z, C are also down in the key table
// exactly while held, and no other key reaches the table but through the queue.
TEST_F(FormTest, EveryPressQueuesAndOnlyDirectionKeysAreHeldInPlay) {
  const std::set<int> held = {37, 38, 39, 40, 67, 68, 88, 90};
  RunningIn(kStatePlay);
  for (int32_t state : {kStatePlay, kStateMenu}) {
    game().GameState = state;
    game().presses.Clear();
    for (int key = 1; key <= 255; ++key) {
      form.FormKeyDown(key);
      ASSERT_EQ(game().presses.Size(), 1) << key;
      EXPECT_EQ(game().presses.At(0), (Press{.key = key})) << key;
      EXPECT_EQ(keys().IsKeyDown(key), state == kStatePlay && held.count(key) == 1) << key;
      form.FormKeyUp(key);
      EXPECT_FALSE(keys().IsKeyDown(key)) << key;
      game().presses.Clear();
    }
  }
}

TEST_F(FormTest, ReleasingOneKeyLeavesTheOthersDown) {
  RunningIn(kStatePlay);
  form.FormKeyDown(kKeyLeft);
  form.FormKeyDown(kKeyUp);
  FrameThatReadsNoKeys();
  form.FormKeyUp(kKeyLeft);
  EXPECT_FALSE(keys().IsKeyDown(kKeyLeft));
  EXPECT_TRUE(keys().IsKeyDown(kKeyUp));
}

// A key-down of a key already held is the keyboard's repeat; after its release the next one is a
// new press.
TEST_F(FormTest, ARepeatIsMarkedAsSuchAndJoinsOnlyAnEmptyQueue) {
  RunningIn(kStateMenu);
  game().presses.Clear();
  form.FormKeyDown(kKeyDown);
  form.FormKeyDown(kKeyDown);
  EXPECT_EQ(game().presses.Size(), 1) << "a repeat waits behind no press";
  form.ThreadedTimer1Timer();  // the menu takes the press
  form.FormKeyDown(kKeyDown);
  ASSERT_EQ(game().presses.Size(), 1);
  EXPECT_TRUE(game().presses.At(0).repeat);
  form.FormKeyUp(kKeyDown);
  game().presses.Clear();
  form.FormKeyDown(kKeyDown);
  ASSERT_EQ(game().presses.Size(), 1);
  EXPECT_FALSE(game().presses.At(0).repeat);
}

// A quick click on a screen that waits for a key is seen: the story goes back to the menu.
TEST_F(FormTest, AQuickClickIsSeenByTheNextFrame) {
  RunningIn(kStateStory);
  form.ScreenMouseDown(320, 200);
  form.ScreenMouseUp(320, 200);
  form.ThreadedTimer1Timer();
  EXPECT_EQ(game().GameState, kStateMenu);
  EXPECT_FALSE(keys().AnyKeyDown());
}

// A frame of a front-end screen takes one press: the next waits for the next frame.
TEST_F(FormTest, AFrameTakesOnePressAndTheNextWaits) {
  RunningIn(kStateStory);
  form.FormKeyDown(kKeyA);
  form.FormKeyUp(kKeyA);
  form.FormKeyDown(kKeyDown);
  form.FormKeyUp(kKeyDown);
  form.ThreadedTimer1Timer();  // A leaves the story; the menu is a new screen
  ASSERT_EQ(game().GameState, kStateMenu);
  EXPECT_TRUE(game().presses.Empty()) << "a press made for the story acted on the menu";
}

TEST_F(FormTest, MouseMovesAreRecordedInEveryState) {
  form.ScreenMouseMove(123, 45);
  EXPECT_EQ(game().MouseX, 123);
  EXPECT_EQ(game().MouseY, 45);
  RunningIn(kStatePlay);
  form.ScreenMouseMove(-3, 399);
  EXPECT_EQ(game().MouseX, -3);
  EXPECT_EQ(game().MouseY, 399);
}

struct Routing {
  int32_t State;
  bool Paused;
  bool ClickIsSpace;  // a press queues a press of Space
};

void PrintTo(const Routing& c, std::ostream* os) {
  *os << "state " << c.State << (c.Paused ? " paused" : "");
}

class MouseRouting : public FormTest, public ::testing::WithParamInterface<Routing> {};

// The click's press carries its point, and its release changes nothing.
TEST_P(MouseRouting, ClickIsSpaceOnlyOnFrontEndScreensOrWhilePaused) {
  RunningIn(GetParam().State, GetParam().Paused);
  game().presses.Clear();
  form.ScreenMouseDown(320, 200);
  form.ScreenMouseUp(320, 200);
  if (!GetParam().ClickIsSpace) {
    EXPECT_TRUE(game().presses.Empty());
    return;
  }
  ASSERT_EQ(game().presses.Size(), 1);
  EXPECT_EQ(game().presses.At(0), (Press{.key = kKeySpace, .click = true, .x = 320, .y = 200}));
  EXPECT_FALSE(keys().AnyKeyDown());
}

INSTANTIATE_TEST_SUITE_P(
    States, MouseRouting,
    ::testing::Values(Routing{kStatePlay, false, false}, Routing{kStatePlay, true, true},
                      Routing{kStateLevelIntro, false, false}, Routing{kStateMenu, false, true},
                      Routing{kStateBestPlayers, false, true}, Routing{kStateStory, false, true},
                      Routing{kStateNameEntry, false, true}, Routing{kStateStartPage, false, true}),
    [](const auto& test) {
      return "State" + std::to_string(test.param.State) + (test.param.Paused ? "Paused" : "");
    });

TEST_F(FormTest, AClickWhilePausedResumesThePlay) {
  RunningIn(kStatePlay);
  form.AppDeactivate();
  ASSERT_TRUE(game().Paused);
  form.ScreenMouseDown(320, 200);
  form.ThreadedTimer1Timer();
  EXPECT_FALSE(game().Paused);
  EXPECT_FALSE(keys().AnyKeyDown());
  form.ScreenMouseUp(320, 200);
  EXPECT_FALSE(game().Paused);
}

TEST_F(FormTest, LosingTheFocusPausesOnlyThePlay) {
  RunningIn(kStateMenu);
  form.AppDeactivate();
  EXPECT_FALSE(game().Paused);
  game().GameState = kStatePlay;
  form.AppDeactivate();
  EXPECT_TRUE(game().Paused);
}

enum class Zone { kNone, kMinimise, kClose };

struct ZoneCase {
  int X, Y;
  Zone Where;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << "at " << c.X << "," << c.Y; }

class Zones : public FormTest, public ::testing::WithParamInterface<ZoneCase> {
 protected:
  // A press at the case's point and a release far from it.
  void PressAndRelease() {
    form.ScreenMouseDown(GetParam().X, GetParam().Y);
    pressedSpace = !game().presses.Empty();
    startedBeforeRelease = form.Running;
    form.ScreenMouseUp(10, 390);
  }

  void ExpectZoneActed() {
    EXPECT_EQ(host.Terminated(), GetParam().Where == Zone::kClose);
    EXPECT_EQ(host.MinimiseCount(), GetParam().Where == Zone::kMinimise ? 1 : 0);
  }

  bool pressedSpace = false;
  bool startedBeforeRelease = false;
};

// The zones act on release, wherever it happens, even before the loop has started; a press
// in a zone is neither the first input nor a click.
TEST_P(Zones, ActOnReleaseBeforeTheLoopStarts) {
  PressAndRelease();
  ExpectZoneActed();
  const bool inZone = GetParam().Where != Zone::kNone;
  EXPECT_EQ(startedBeforeRelease, !inZone);
  EXPECT_EQ(game().GameState, inZone ? kStateTitle : kStateStartPage);
}

TEST_P(Zones, NeverReachTheGame) {
  RunningIn(kStateMenu);
  PressAndRelease();
  ExpectZoneActed();
  EXPECT_EQ(pressedSpace, GetParam().Where == Zone::kNone);
  // The zone's press is spent: the next click is an ordinary one.
  const int waiting = game().presses.Size();
  form.ScreenMouseDown(320, 200);
  EXPECT_EQ(game().presses.Size(), waiting + 1);
  form.ScreenMouseUp(320, 200);
  ExpectZoneActed();
}

INSTANTIATE_TEST_SUITE_P(
    CaptionStrip, Zones,
    ::testing::Values(ZoneCase{611, 0, Zone::kClose}, ZoneCase{639, 27, Zone::kClose},
                      ZoneCase{625, 14, Zone::kClose}, ZoneCase{582, 0, Zone::kMinimise},
                      ZoneCase{610, 27, Zone::kMinimise}, ZoneCase{581, 10, Zone::kNone},
                      ZoneCase{611, 28, Zone::kNone}, ZoneCase{590, 28, Zone::kNone},
                      ZoneCase{500, 10, Zone::kNone}),
    [](const auto& test) {
      return std::to_string(test.param.X) + "_" + std::to_string(test.param.Y);
    });

TEST_F(FormTest, TheWindowManagersCloseEndsTheProgram) {
  form.CloseRequested();
  EXPECT_TRUE(host.Terminated());
}

}  // namespace
}  // namespace kv
