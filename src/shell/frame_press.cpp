#include "shell/frame_press.h"

#include "game/play_state.h"

namespace kv {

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
  game.keys.SetKeyDown(press->key);
}

}  // namespace kv
