#pragma once

namespace kv {

// Where the picture sits in a window of the given size in pixels: the largest whole zoom that
// fits (at least 1), centred, the rest black bars (fullscreen letterboxing).
struct PictureLayout {
  int zoom = 1;
  int left = 0;  // display pixels from the window's left edge to the picture's
  int top = 0;
  int columns = 0;  // picture columns and rows the window has room for
  int rows = 0;
};

inline PictureLayout LayoutPicture(int pictureWidth, int pictureHeight, int windowWidth,
                                   int windowHeight) {
  PictureLayout layout;
  const int byWidth = windowWidth / pictureWidth;
  const int byHeight = windowHeight / pictureHeight;
  layout.zoom = byWidth < byHeight ? byWidth : byHeight;
  if (layout.zoom < 1) layout.zoom = 1;
  const int left = (windowWidth - pictureWidth * layout.zoom) / 2;
  const int top = (windowHeight - pictureHeight * layout.zoom) / 2;
  layout.left = left > 0 ? left : 0;
  layout.top = top > 0 ? top : 0;
  const int columns = windowWidth > 0 ? windowWidth / layout.zoom : 0;
  const int rows = windowHeight > 0 ? windowHeight / layout.zoom : 0;
  layout.columns = columns < pictureWidth ? columns : pictureWidth;
  layout.rows = rows < pictureHeight ? rows : pictureHeight;
  return layout;
}

// Division rounding down, also for the negative offsets of a point on the bars left of or above
// the picture.
inline int FloorDiv(int value, int divisor) {
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

}  // namespace kv
