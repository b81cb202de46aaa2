#include "platform/sdl/gamepad.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/key_table.h"
#include "platform/window_events.h"

namespace kv {
namespace {

// The key events the game would receive, as "down 32", "up 37".
class KeyRecorder : public WindowEvents {
 public:
  void FormKeyDown(int key) override { log.push_back("down " + std::to_string(key)); }
  void FormKeyUp(int key) override { log.push_back("up " + std::to_string(key)); }
  void ScreenMouseDown(int, int) override { log.push_back("mouse"); }
  void ScreenMouseMove(int, int) override { log.push_back("mouse"); }
  void ScreenMouseUp(int, int) override { log.push_back("mouse"); }
  void ThreadedTimer1Timer() override {}
  void AppDeactivate() override {}
  void AppActivate() override {}
  void AppMinimise() override {}
  void AppRestore() override {}
  void CloseRequested() override {}
  bool TimerEnabled() const override { return false; }

  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// A controller SDL makes up (its virtual joystick driver), plugged in under the dummy video
// driver; its buttons and axes are set by the test and reach the gamepad as real events.
class GamepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    gamepad_ = std::make_unique<Gamepad>();
    PlugIn();
  }
  void TearDown() override {
    gamepad_.reset();
    if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    SDL_Quit();
  }

  void PlugIn() {
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device_, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(device_));
    joystick_ = SDL_JoystickOpen(device_);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    EXPECT_EQ(Pump(), Log{});
  }
  void Unplug() {
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(device_);
    device_ = -1;
  }

  // Delivers what SDL has seen since the last call and returns the keys the game got.
  Log Pump() {
    recorder_.log.clear();
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) gamepad_->Handle(event, recorder_);
    return recorder_.log;
  }
  Log Button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    return Pump();
  }
  Log Axis(SDL_GameControllerAxis axis, int value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
    return Pump();
  }

  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
  std::unique_ptr<Gamepad> gamepad_;
  KeyRecorder recorder_;
};

TEST_F(GamepadTest, ButtonsArePressedAndReleasedAsTheirKeys) {
  const struct {
    SDL_GameControllerButton button;
    int key;  // 0: the game hears nothing
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_A, kKeyPadA},         {SDL_CONTROLLER_BUTTON_B, kKeyPadB},
      {SDL_CONTROLLER_BUTTON_X, kKeyPadX},         {SDL_CONTROLLER_BUTTON_Y, kKeyPadY},
      {SDL_CONTROLLER_BUTTON_START, kKeyPadStart}, {SDL_CONTROLLER_BUTTON_BACK, kKeyPadBack},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 37},       {SDL_CONTROLLER_BUTTON_DPAD_UP, 38},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 39},      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 40},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0},     {SDL_CONTROLLER_BUTTON_GUIDE, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    const std::string key = std::to_string(c.key);
    EXPECT_EQ(Button(c.button, true), c.key ? Log{"down " + key} : Log{});
    EXPECT_EQ(Button(c.button, false), c.key ? Log{"up " + key} : Log{});
  }
}

TEST_F(GamepadTest, TheLeftStickHoldsArrowsPastItsPressPoint) {
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, Gamepad::kStickPress - 1), Log{});  // not far enough
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768), Log{"down 37"});
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, -20000), Log{});  // still left: no new press
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), (Log{"up 37", "down 39"}));
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, 0), Log{"up 39"});
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000), Log{"down 38"});
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000), (Log{"up 38", "down 40"}));
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTY, -Gamepad::kStickRelease + 1), Log{"up 40"});
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_RIGHTX, -32768), Log{});  // the right stick plays no part
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767), Log{});
}

// Between the press and the release point the stick keeps what it holds: a stick shaking near
// the press point presses once.
TEST_F(GamepadTest, TheStickLetsGoOnlyBelowItsReleasePoint) {
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTY, -Gamepad::kStickPress), Log{"down 38"});
  for (int shake = 0; shake < 5; ++shake) {
    EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTY, -Gamepad::kStickRelease), Log{});
    EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTY, -Gamepad::kStickPress - 500), Log{});
  }
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTY, -Gamepad::kStickRelease + 1), Log{"up 38"});
}

// A push up that drifts sideways walks up: the stronger axis wins, and what the stick holds it
// keeps until the other axis is the stronger.
TEST_F(GamepadTest, TheStrongerAxisWins) {
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, -8000), Log{});
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000), Log{"down 38"});
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, -20000), Log{});  // a quarter and more sideways
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, -31000), (Log{"up 38", "down 37"}));
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTY, 0), Log{});
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, 0), Log{"up 37"});
}

// A held arrow repeats after a while, as a keyboard's does, so that holding Down on the name
// entry steps through the letters; a button does not.
TEST_F(GamepadTest, AHeldArrowRepeats) {
  EXPECT_EQ(gamepad_->UntilRepeat(SDL_GetTicks()), -1);
  EXPECT_EQ(Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true), Log{"down 40"});
  const uint32_t pressed = SDL_GetTicks();
  EXPECT_GT(gamepad_->UntilRepeat(pressed), 0);
  recorder_.log.clear();
  gamepad_->Repeat(pressed + Gamepad::kRepeatDelayMs + 10, recorder_);
  EXPECT_EQ(recorder_.log, Log{"down 40"});
  recorder_.log.clear();
  gamepad_->Repeat(pressed + Gamepad::kRepeatDelayMs + 20, recorder_);
  EXPECT_EQ(recorder_.log, Log{}) << "too soon for the next";
  gamepad_->Repeat(pressed + Gamepad::kRepeatDelayMs + Gamepad::kRepeatEveryMs + 10, recorder_);
  EXPECT_EQ(recorder_.log, Log{"down 40"});
  EXPECT_EQ(Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false), Log{"up 40"});
  EXPECT_EQ(gamepad_->UntilRepeat(SDL_GetTicks()), -1);
}

TEST_F(GamepadTest, DpadAndStickTogetherAreOneHeldKey) {
  EXPECT_EQ(Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), Log{"down 37"});
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768), Log{});
  EXPECT_EQ(Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), Log{});  // the stick still holds it
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, 0), Log{"up 37"});
}

TEST_F(GamepadTest, UnpluggingReleasesWhatWasHeldAndAPadPluggedInLaterPlays) {
  EXPECT_EQ(Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true), Log{"down 40"});
  EXPECT_EQ(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), Log{"down 39"});
  Unplug();
  Log released = Pump();
  std::sort(released.begin(), released.end());
  EXPECT_EQ(released, (Log{"up 39", "up 40"}));
  PlugIn();
  EXPECT_EQ(Button(SDL_CONTROLLER_BUTTON_A, true), Log{"down " + std::to_string(kKeyPadA)});
}

}  // namespace
}  // namespace kv
