// Taps made quicker than the frames in the SDL host under SDL's dummy drivers: each reaches the
// game and acts once, in the order made.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/sdl/sdl_host.h"
#include "shell/kv_form.h"
#include "support/built_game.h"
#include "support/dummy_sdl_host.h"
#include "support/sdl_event_push.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

void Tap(SDL_Keycode key, SDL_Scancode place) {
  testing::PushKey(SDL_KEYDOWN, key, place);
  testing::PushKey(SDL_KEYUP, key, place);
}

// The player's hand, a step each time the SDL timer calls: the title, the start page, then on
// the menu Down and Down again 10 ms later, then the close zone.
Uint32 NextStep(Uint32 interval, void* data) {
  int& step = *static_cast<int*>(data);
  switch (step++) {
    case 0:
    case 1:
      Tap(SDLK_SPACE, SDL_SCANCODE_SPACE);
      return interval;
    case 2:
      Tap(SDLK_DOWN, SDL_SCANCODE_DOWN);
      SDL_Delay(10);
      Tap(SDLK_DOWN, SDL_SCANCODE_DOWN);
      return interval;
    default:
      testing::PushCloseClick();
      return 0;
  }
}

TEST(SdlTaps, TwoTapsTenMillisecondsApartEachMoveTheMenuOnceInOrder) {
  testing::TempFolder work;
  const std::filesystem::path game = testing::CopyOfBuiltGame(work, "game");
  SdlHost host;
  ASSERT_TRUE(testing::OpenUnderDummyDrivers(host));
  auto form = std::make_unique<TKVForm>(host, game);
  form->StartProgram();
  int step = 0;
  // Half a second a step: the dissolves take longer than a period.
  const SDL_TimerID timer = SDL_AddTimer(500, NextStep, &step);
  ASSERT_NE(timer, 0) << SDL_GetError();
  host.Run(*form);
  SDL_RemoveTimer(timer);
  EXPECT_EQ(form->Game().GameState, kStateMenu);
  EXPECT_EQ(form->Game().MenuSelection, 3) << "a tap was lost";
  form->FormDestroy();
}

}  // namespace
}  // namespace kv
