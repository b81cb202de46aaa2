/*
 * Places a picture centred on a display and maps display points back into it. LayoutPicture works
 * out size, zoom and margins, and DisplayToPicture inverts that same placement, so both must be
 * given the same picture size.
 */
#include "platform/picture_layout.h"

#include <algorithm>

namespace kv {

namespace {

// The display's size at which one of its dimensions is filled exactly, rounded to whole pixels.
void FillSize(int pictureWidth, int pictureHeight, int displayWidth, int displayHeight, int& width,
              int& height) {
  const long long pw = pictureWidth;
  const long long ph = pictureHeight;
  // Compares the shapes by cross-multiplying, without fractions: 640 x 400 on 1000 x 700 gives
  // 400000 <= 448000, so the width fills and the height becomes 625.
  if (displayWidth * ph <= displayHeight * pw) {
    width = displayWidth;
    height = static_cast<int>((displayWidth * ph * 2 + pw) / (pw * 2));
  } else {
    height = displayHeight;
    width = static_cast<int>((displayHeight * pw * 2 + ph) / (ph * 2));
  }
  // A very flat picture can round to 0: 1000 x 1 on 100 x 100 would.
  width = std::max(width, 1);
  height = std::max(height, 1);
}

}  // namespace

PictureLayout LayoutPicture(int pictureWidth, int pictureHeight, int displayWidth,
                            int displayHeight, Scaling scaling) {
  PictureLayout layout;
  if (pictureWidth <= 0 || pictureHeight <= 0 || displayWidth <= 0 || displayHeight <= 0)
    return layout;
  if (scaling == Scaling::Fill) {
    FillSize(pictureWidth, pictureHeight, displayWidth, displayHeight, layout.width, layout.height);
    // Rounded up, so the later step only shrinks: 1000 / 640 gives 2.
    layout.zoom = std::max(1, std::max((layout.width + pictureWidth - 1) / pictureWidth,
                                       (layout.height + pictureHeight - 1) / pictureHeight));
    layout.columns = pictureWidth;
    layout.rows = pictureHeight;
  } else {
    // The division gives 0 when the display is smaller than the picture.
    layout.zoom = std::max(1, std::min(displayWidth / pictureWidth, displayHeight / pictureHeight));
    layout.width = pictureWidth * layout.zoom;
    layout.height = pictureHeight * layout.zoom;
    layout.columns = std::min(displayWidth / layout.zoom, pictureWidth);
    layout.rows = std::min(displayHeight / layout.zoom, pictureHeight);
  }
  layout.left = std::max(0, (displayWidth - layout.width) / 2);
  layout.top = std::max(0, (displayHeight - layout.height) / 2);
  return layout;
}

PicturePoint DisplayToPicture(const PictureLayout& layout, int pictureWidth, int pictureHeight,
                              int x, int y) {
  if (layout.width <= 0 || layout.height <= 0) return {x, y};
  // Centre of the display pixel, in halves: (2 (x - left) + 1) / 2 display pixels into the
  // picture, times pictureWidth / width picture pixels each.
  const long long px = FloorDiv((2LL * (x - layout.left) + 1) * pictureWidth, 2LL * layout.width);
  // With top 37 and height 625 for 400 rows, y 36 gives -400 / 1250, floored to -1; plain division
  // would give row 0.
  const long long py = FloorDiv((2LL * (y - layout.top) + 1) * pictureHeight, 2LL * layout.height);
  return {static_cast<int>(px), static_cast<int>(py)};
}

}  // namespace kv
