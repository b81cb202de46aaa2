#pragma once

namespace kv {

// The largest integer zoom of the 640 x 400 picture that fits comfortably (within 90 %) on a
// desktop of the given usable size; 1 where nothing larger fits.
inline int ComfortableScale(int usableWidth, int usableHeight) {
  const int byWidth = usableWidth * 9 / 10 / 640;
  const int byHeight = usableHeight * 9 / 10 / 400;
  const int scale = byWidth < byHeight ? byWidth : byHeight;
  return scale < 1 ? 1 : scale;
}

// The largest integer zoom whose window fits wholly within the usable size; at least 1.
inline int FittingScale(int usableWidth, int usableHeight) {
  const int byWidth = usableWidth / 640;
  const int byHeight = usableHeight / 400;
  const int scale = byWidth < byHeight ? byWidth : byHeight;
  return scale < 1 ? 1 : scale;
}

}  // namespace kv
