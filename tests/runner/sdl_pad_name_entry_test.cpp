// A whole game by a gamepad alone in the SDL host under SDL's dummy drivers: the pad is SDL's
// virtual joystick, its buttons set by the player's hand on SDL's timer thread, and the window
// form plays through the title, the menu and a game to name entry, where the pad spells a name
// and files it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_host.h"
#include "shell/kv_form.h"
#include "support/built_game.h"
#include "support/dummy_sdl_host.h"
#include "support/sdl_event_push.h"
#include "support/temp_folder.h"
#include "tools/runner/low_table.h"

namespace kv {
namespace {

constexpr int kNoButton = -1;  // a rest of the hand (a dissolve, a level coming in)

// The player's hand: each entry is a button pressed on one tick of the timer and let go on the
// next, so that the virtual joystick reports each press and release as an event of its own. A
// rest lasts two of the game's frames, however long the machine takes to make them: a hand on a
// clock of its own would press into a dissolve that a busy machine has not finished.
struct Hand {
  SDL_Joystick* pad = nullptr;
  std::vector<int> buttons;
  size_t next = 0;
  bool holding = false;
  std::atomic<int64_t> frames{0};  // the game's frames so far, counted on the window's thread
  int64_t restUntil = -1;
};

Uint32 NextTick(Uint32 interval, void* data) {
  Hand& hand = *static_cast<Hand*>(data);
  if (hand.next == hand.buttons.size()) {
    // Done: the close zone ends the run.
    testing::PushButton(SDL_MOUSEBUTTONDOWN, 625, 12);
    testing::PushButton(SDL_MOUSEBUTTONUP, 625, 12);
    return 0;
  }
  const int button = hand.buttons[hand.next];
  if (button == kNoButton) {
    const int64_t frames = hand.frames.load();
    if (hand.restUntil < 0) hand.restUntil = frames + 2;
    if (frames >= hand.restUntil) {
      hand.restUntil = -1;
      ++hand.next;
    }
    return interval;
  }
  SDL_JoystickSetVirtualButton(hand.pad, button, hand.holding ? 0 : 1);
  if (hand.holding) ++hand.next;
  hand.holding = !hand.holding;
  return interval;
}

// The window's form as the host sees it, counting the frames it runs for the hand.
class CountedFrames : public WindowEvents {
 public:
  CountedFrames(WindowEvents& form, std::atomic<int64_t>& frames) : form_(form), frames_(frames) {}
  void FormKeyDown(int key) override { form_.FormKeyDown(key); }
  void FormKeyUp(int key) override { form_.FormKeyUp(key); }
  void ScreenMouseDown(int x, int y) override { form_.ScreenMouseDown(x, y); }
  void ScreenSecondaryMouseDown(int x, int y) override { form_.ScreenSecondaryMouseDown(x, y); }
  void ScreenMouseMove(int x, int y) override { form_.ScreenMouseMove(x, y); }
  void ScreenMouseUp(int x, int y) override { form_.ScreenMouseUp(x, y); }
  void ThreadedTimer1Timer() override {
    form_.ThreadedTimer1Timer();
    ++frames_;
  }
  void AppDeactivate() override { form_.AppDeactivate(); }
  void AppActivate() override { form_.AppActivate(); }
  void AppMinimise() override { form_.AppMinimise(); }
  void AppRestore() override { form_.AppRestore(); }
  void CloseRequested() override { form_.CloseRequested(); }
  void FileDropped(const std::string& path) override { form_.FileDropped(path); }
  bool TimerEnabled() const override { return form_.TimerEnabled(); }

 private:
  WindowEvents& form_;
  std::atomic<int64_t>& frames_;
};

class SdlPadNameEntry : public ::testing::Test {
 protected:
  // The pad goes before the host closes SDL.
  void TearDown() override {
    if (pad_ != nullptr) SDL_JoystickClose(pad_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
  }

  // Plugs in a pad SDL knows as a game controller, after the host opened SDL.
  void PlugIn() {
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device_, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(device_));
    pad_ = SDL_JoystickOpen(device_);
    ASSERT_NE(pad_, nullptr) << SDL_GetError();
  }

  SdlHost host_;
  int device_ = -1;
  SDL_Joystick* pad_ = nullptr;
};

TEST_F(SdlPadNameEntry, APadAloneReachesNameEntryAndFilesTheNameSpelt) {
  testing::TempFolder work;
  const std::filesystem::path game = testing::CopyOfBuiltGame(work, "game");
  // Every result beats this table, so the game ended at once goes to name entry.
  ASSERT_TRUE(WriteLowBestPlayersTable(game).Written());
  // The dummy video driver never gives its window the focus, and SDL drops a pad's events
  // while no window has it, as a player's pad is not heard by a game in the background.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_TRUE(testing::OpenUnderDummyDrivers(host_));
  ASSERT_NO_FATAL_FAILURE(PlugIn());
  auto form = std::make_unique<TKVForm>(host_, game);
  form->StartProgram();

  const int a = SDL_CONTROLLER_BUTTON_A, b = SDL_CONTROLLER_BUTTON_B;
  const int up = SDL_CONTROLLER_BUTTON_DPAD_UP, down = SDL_CONTROLLER_BUTTON_DPAD_DOWN;
  const int right = SDL_CONTROLLER_BUTTON_DPAD_RIGHT, left = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
  Hand hand;
  hand.pad = pad_;
  auto press = [&hand](std::initializer_list<int> buttons) {
    hand.buttons.insert(hand.buttons.end(), buttons);
  };
  // The hand waits while a screen dissolves in or a level comes in.
  auto rest = [&hand](int ticks) { hand.buttons.insert(hand.buttons.end(), ticks, kNoButton); };
  // The title, the start page, then Start game on the menu; Back ends the game in play.
  press({a});
  rest(4);
  press({a});
  rest(4);
  press({a});
  rest(20);
  press({SDL_CONTROLLER_BUTTON_BACK});
  rest(6);
  // Name entry: B clears the table's name ("low 10") from the field.
  press({b, b, b, b, b, b});
  // Choosing starts at A: Up Up is B, A accepts it; Down steps back to A, Right accepts it, and
  // A accepts it again. Down from A wraps to the space and on to 9, each accepted; Left takes the
  // 9 back; Up Up steps from 9 over the space to A, and Right accepts it. Start files the name.
  press({up, up, a, down, right, a, down, a, down, a, left, up, up, right});
  press({SDL_CONTROLLER_BUTTON_START});
  rest(4);
  // A press and its release 100 ms apart: longer than a frame, shorter than the pad's repeat.
  const SDL_TimerID timer = SDL_AddTimer(100, NextTick, &hand);
  ASSERT_NE(timer, 0) << SDL_GetError();
  CountedFrames counted(*form, hand.frames);
  host_.Run(counted);
  SDL_RemoveTimer(timer);

  EXPECT_EQ(hand.next, hand.buttons.size()) << "the run ended before the hand was done";
  EXPECT_EQ(form->Game().GameState, kStateBestPlayers);
  EXPECT_EQ(form->Game().bestPlayers.Slot(1).Name, "BAA A");
  form->FormDestroy();
}

}  // namespace
}  // namespace kv
