#include "shell/frame_press.h"

#include "game/play_state.h"

namespace kv {

namespace {

// The key a gamepad's button stands for on this screen. The name entry takes the pad's own keys
// (to choose letters without a keyboard); everywhere else A is Space, B Backspace, Start P and
// Back E, and X and Y are keys of their own, which count as any key.
int KeyOnScreen(int key, int32_t state) {
  if (state == kStateNameEntry) return key;
  switch (key) {
    case kKeyPadA:
      return kKeySpace;
    case kKeyPadB:
      return kKeyBackspace;
    case kKeyPadStart:
      return kKeyP;
    case kKeyPadBack:
      return kKeyE;
    default:
      return key;
  }
}

}  // namespace

void TakeFramePress(PlayState& game) {
  std::optional<Press> press;
  if (game.GameState == kStatePlay && !game.Paused)
    press = game.presses.TakeFirst([](const Press& p) { return !IsHeldKey(p.key); });
  else
    press = game.presses.Take();
  if (!press) return;
  if (press->click) {
    game.MouseX = press->x;
    game.MouseY = press->y;
  }
  game.keys.SetKeyDown(KeyOnScreen(press->key, game.GameState));
}

}  // namespace kv
