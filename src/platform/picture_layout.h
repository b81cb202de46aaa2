#pragma once

namespace kv {

// How the picture meets a display larger than it: Fill takes the largest size of the same shape
// that fits (sharp: nearest neighbour up to the whole zoom above, then linear down to the exact
// size); Whole keeps the largest whole-number zoom that fits, with wider bars.
enum class Scaling { Fill, Whole };

// Where the picture sits on a display (a window's pixels, a page's canvas), and with it where a
// point of the display lands in the picture: drawing, the mouse, the caption's hit test and touch
// all go through this one placement.
struct PictureLayout {
  int left = 0;  // display pixels from the display's left edge to the picture's
  int top = 0;
  int width = 0;  // the whole picture's size in display pixels (a part may lie off the display)
  int height = 0;
  int zoom = 1;     // the whole zoom of the nearest-neighbour step (the scale, rounded up)
  int columns = 0;  // picture columns and rows the display has room for, from the top left
  int rows = 0;
};

// The picture centred on the display, at the largest size the scaling allows. Whole never goes
// below zoom 1 (a display smaller than the picture shows its top left); Fill shrinks the
// picture too, so that a small display still shows all of it.
PictureLayout LayoutPicture(int pictureWidth, int pictureHeight, int displayWidth,
                            int displayHeight, Scaling scaling);

// The picture pixel shown at display pixel (x, y): the one whose area holds the display pixel's
// centre. Outside the picture (the bars) it lies outside 0 .. width - 1, 0 .. height - 1.
struct PicturePoint {
  int x = 0;
  int y = 0;
};
PicturePoint DisplayToPicture(const PictureLayout& layout, int pictureWidth, int pictureHeight,
                              int x, int y);

// Division rounding down, also for the negative offsets of a point on the bars left of or above
// the picture.
inline long long FloorDiv(long long value, long long divisor) {
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

}  // namespace kv
