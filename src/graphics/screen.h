#pragma once
#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"

namespace kv {

class Host;

// The window's two pictures: the visible ScreenBuffer and the hidden EffectBuffer where whole
// screens are composed; DrawTarget says which one the screen routines draw into.
struct Screen {
  Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  Bitmap ScreenBuffer{kScreenWidth, kScreenHeight};
  Bitmap EffectBuffer{kScreenWidth, kScreenHeight};
  Bitmap* DrawTarget = &ScreenBuffer;
  // The dissolve's cell order: a permutation of 0..63999, built once at start-up.
  std::vector<int32_t> DissolveOrder;
  Host* host = nullptr;
  int64_t Repaints = 0;  // pictures shown so far
};

// Shows the DrawTarget picture at once when it is the visible one. A paced repaint waits for
// the display, so that a series of them (dissolve, level intro) is seen.
void RepaintDrawTarget(Screen& screen, bool paced = false);
// Shows a picture at once; used by effects that repaint their own target.
void ShowPicture(Screen& screen, const Bitmap& picture, bool paced);

// Points DrawTarget at the EffectBuffer for the life of the object, then back where it was.
class ComposeOffScreen {
 public:
  explicit ComposeOffScreen(Screen& screen) : screen_(screen), saved_(screen.DrawTarget) {
    screen_.DrawTarget = &screen_.EffectBuffer;
  }
  ~ComposeOffScreen() { screen_.DrawTarget = saved_; }
  ComposeOffScreen(const ComposeOffScreen&) = delete;
  ComposeOffScreen& operator=(const ComposeOffScreen&) = delete;

 private:
  Screen& screen_;
  Bitmap* saved_;
};

}  // namespace kv
