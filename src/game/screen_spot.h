#pragma once

namespace kv {

// A point of the 640 x 400 picture where something of the play screen is drawn.
struct ScreenSpot {
  int x = 0;
  int y = 0;
};

}  // namespace kv
