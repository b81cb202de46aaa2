/*
 * Checks VirtualKeyFor, which turns an SDL key into the number the game gets, first against a
 * table of expected codes and then for its range over a run of symbols. Both tests build their
 * input through KeyOf.
 */
#include "platform/sdl/key_mapping.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// A key as SDL reports it: its symbol, its place (the usual one for the symbol), NumLock.
SDL_Keysym KeyOf(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.sym = sym;
  key.scancode = SDL_GetScancodeFromKey(sym);
  key.mod = mod;
  return key;
}

TEST(KeyMapping, KeysReachTheGameAsVirtualKeyCodes) {
  const struct {
    SDL_Keycode key;
    Uint16 mod;
    // 0 is expected for Shift, Alt and the GUI key, but Caps Lock has a code. NumLock decides the
    // keypad: KP_0 gives 48 with it, as the top-row 0 does, and 45 without.
    int code;
  } cases[] = {
      {SDLK_a, KMOD_NONE, 65},         {SDLK_z, KMOD_NONE, 90},
      {SDLK_0, KMOD_NONE, 48},         {SDLK_9, KMOD_NONE, 57},
      {SDLK_LEFT, KMOD_NONE, 37},      {SDLK_UP, KMOD_NONE, 38},
      {SDLK_RIGHT, KMOD_NONE, 39},     {SDLK_DOWN, KMOD_NONE, 40},
      {SDLK_SPACE, KMOD_NONE, 32},     {SDLK_RETURN, KMOD_NONE, 13},
      {SDLK_KP_ENTER, KMOD_NONE, 13},  {SDLK_BACKSPACE, KMOD_NONE, 8},
      {SDLK_ESCAPE, KMOD_NONE, 27},    {SDLK_KP_0, KMOD_NUM, 48},
      {SDLK_KP_9, KMOD_NUM, 57},       {SDLK_KP_PERIOD, KMOD_NUM, 110},
      {SDLK_KP_0, KMOD_NONE, 45},      {SDLK_KP_7, KMOD_NONE, 36},
      {SDLK_KP_9, KMOD_NONE, 33},      {SDLK_KP_5, KMOD_NONE, 12},
      {SDLK_KP_PERIOD, KMOD_NONE, 46}, {SDLK_F1, KMOD_NONE, 112},
      {SDLK_F12, KMOD_NONE, 123},      {SDLK_F13, KMOD_NONE, 124},
      {SDLK_PERIOD, KMOD_NONE, 190},   {SDLK_APPLICATION, KMOD_NONE, 93},
      {SDLK_LSHIFT, KMOD_NONE, 0},     {SDLK_RALT, KMOD_NONE, 0},
      {SDLK_LGUI, KMOD_NONE, 0},       {SDLK_CAPSLOCK, KMOD_NONE, 20},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VirtualKeyFor(KeyOf(c.key, c.mod)), c.code) << SDL_GetKeyName(c.key);
}

TEST(KeyMapping, EveryCodeStaysInsideTheKeyTable) {
  // Covers plain symbols only: SDL sets bit 30 in those of arrows, function keys and the keypad,
  // far above 512.
  for (SDL_Keycode key = 0; key < 512; ++key) {
    const int code = VirtualKeyFor(KeyOf(key));
    EXPECT_TRUE(code >= 0 && code <= 255) << key;
  }
}

}  // namespace
}  // namespace kv
