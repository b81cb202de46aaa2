#pragma once
#include "platform/screen_size.h"

namespace kv {

// The largest integer zoom of the 640 x 400 picture that fits comfortably (within 90 %) on a
// desktop of the given usable size; 1 where nothing larger fits.
inline int ComfortableScale(int usableWidth, int usableHeight) {
  const int byWidth = usableWidth * 9 / 10 / kScreenWidth;
  const int byHeight = usableHeight * 9 / 10 / kScreenHeight;
  const int scale = byWidth < byHeight ? byWidth : byHeight;
  return scale < 1 ? 1 : scale;
}

// The largest integer zoom whose window fits wholly within the usable size; at least 1.
inline int FittingScale(int usableWidth, int usableHeight) {
  const int byWidth = usableWidth / kScreenWidth;
  const int byHeight = usableHeight / kScreenHeight;
  const int scale = byWidth < byHeight ? byWidth : byHeight;
  return scale < 1 ? 1 : scale;
}

// The player's zoom step (Alt+Plus, Alt+Minus) from `zoom`: one up or down, kept between 1 and
// the largest zoom whose window still fits the usable area whole.
inline int SteppedZoom(int zoom, int step, int usableWidth, int usableHeight) {
  const int largest = FittingScale(usableWidth, usableHeight);
  const int next = zoom + step;
  return next < 1 ? 1 : next > largest ? largest : next;
}

}  // namespace kv
