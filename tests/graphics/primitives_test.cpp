/*
 * Checks the pixel and box drawing functions on a full screen of one background colour. Each test
 * draws once and then walks the whole screen, so a stray write is found as well as a missing one.
 * Point cases lie on both sides of the screen's edges; box cases pair a drawing call with a
 * predicate for the changed pixels and a separate count. Drawn colours must differ from the
 * background, or a change would not be seen.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "graphics/bitmap.h"

namespace kv {
namespace {

constexpr uint8_t kBackground = 9;

// Fills the screen with FillBox, which is itself under test below, so the point tests depend on it
// too.
Bitmap Background() {
  Bitmap screen(kScreenWidth, kScreenHeight);
  FillBox(screen, 0, 0, kScreenWidth, kScreenHeight, kBackground);
  return screen;
}

struct PointCase {
  int X, Y;
  bool Inside;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << "at " << c.X << "," << c.Y; }

class Points : public ::testing::TestWithParam<PointCase> {};

TEST_P(Points, OnlyPointsInsideTheBitmapAreWrittenAndRead) {
  const PointCase c = GetParam();
  Bitmap screen = Background();
  PutPixel(screen, c.X, c.Y, 77);
  // Each comparison adds 0 or 1, so the sum counts changed pixels over the whole screen, not just
  // at the point.
  int changed = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) changed += screen.Row(y)[x] != kBackground;
  EXPECT_EQ(changed, c.Inside ? 1 : 0);
  // A read outside gives 0, which differs from background 9, so reading a neighbouring pixel by
  // mistake would show.
  EXPECT_EQ(GetPixel(screen, c.X, c.Y), c.Inside ? 77 : 0);
}

// Each coordinate needs its own check: 640, 0 has the offset 0 * 640 + 640, which is inside the
// buffer but belongs to the first pixel of row 1.
INSTANTIATE_TEST_SUITE_P(ScreenEdges, Points,
                         ::testing::Values(PointCase{640, 0, false}, PointCase{0, 400, false},
                                           PointCase{-1, 5, false}, PointCase{5, -1, false},
                                           PointCase{639, 399, true}, PointCase{0, 0, true}));

// A box operation with the picture it must leave: colour `Colour` exactly where `Changes` says,
// the background everywhere else, and `Count` changed pixels in all.
struct BoxCase {
  const char* Name;
  // Plain function pointers are enough because the lambdas in the table capture nothing.
  void (*Draw)(Bitmap&);
  bool (*Changes)(int x, int y);
  uint8_t Colour;
  int Count;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.Name; }

// The right and bottom limits are exclusive: left 30 with width 20 covers columns 30 to 49.
bool InRect(int x, int y, int left, int top, int width, int height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

// Width or height below 1 is drawn as 1, as the zero and negative cases show. The shaded boxes
// have 15 pixels: with an even corner 7 of them have an odd x + y, with an odd corner 8.
const BoxCase kBoxCases[] = {
    {"FrameBox20x20", [](Bitmap& b) { FrameBox(b, 30, 40, 20, 20, 5); },
     [](int x, int y) {
       // The count of 76 is two full rows of 20 and two columns of 18, with the corners counted
       // once.
       return InRect(x, y, 30, 40, 20, 20) && (x == 30 || x == 49 || y == 40 || y == 59);
     },
     5, 76},
    {"FrameBoxHeight1", [](Bitmap& b) { FrameBox(b, 7, 3, 25, 1, 6); },
     [](int x, int y) { return InRect(x, y, 7, 3, 25, 1); }, 6, 25},
    {"FrameBoxWidth1", [](Bitmap& b) { FrameBox(b, 600, 10, 1, 12, 6); },
     [](int x, int y) { return InRect(x, y, 600, 10, 1, 12); }, 6, 12},
    {"FrameBoxAtTheScreenEdges", [](Bitmap& b) { FrameBox(b, 0, 0, 640, 400, 3); },
     [](int x, int y) { return x == 0 || x == 639 || y == 0 || y == 399; }, 3, 2 * 640 + 2 * 398},
    {"FillBox", [](Bitmap& b) { FillBox(b, 10, 20, 3, 4, 8); },
     [](int x, int y) { return InRect(x, y, 10, 20, 3, 4); }, 8, 12},
    // The clock bar at width 0 still draws its first column.
    {"FillBoxWidth0", [](Bitmap& b) { FillBox(b, 154, 326, 0, 15, 4); },
     [](int x, int y) { return x == 154 && y >= 326 && y <= 340; }, 4, 15},
    {"FillBoxHeight0", [](Bitmap& b) { FillBox(b, 154, 326, 10, 0, 4); },
     [](int x, int y) { return y == 326 && x >= 154 && x <= 163; }, 4, 10},
    {"FillBoxNegativeSize", [](Bitmap& b) { FillBox(b, 639, 399, -3, -2, 4); },
     [](int x, int y) { return x == 639 && y == 399; }, 4, 1},
    // An even left top corner keeps its colour and its right neighbour darkens.
    {"ShadeBoxEvenCorner", [](Bitmap& b) { ShadeBox(b, 10, 20, 5, 3); },
     [](int x, int y) { return InRect(x, y, 10, 20, 5, 3) && (x + y) % 2 == 1; }, 0, 7},
    {"ShadeBoxOddCorner", [](Bitmap& b) { ShadeBox(b, 11, 20, 5, 3); },
     [](int x, int y) { return InRect(x, y, 11, 20, 5, 3) && (x + y) % 2 == 1; }, 0, 8},
};

class Boxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Boxes, SetExactlyTheirPixels) {
  const BoxCase& c = GetParam();
  Bitmap screen = Background();
  c.Draw(screen);
  int changed = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint8_t pixel = screen.Row(y)[x];
      changed += pixel != kBackground;
      ASSERT_EQ(pixel, c.Changes(x, y) ? c.Colour : kBackground) << "at " << x << ", " << y;
    }
  }
  // Guards the table itself: a predicate that is wrong in the same way as the drawing would pass
  // the loop but not the count.
  EXPECT_EQ(changed, c.Count);
}

INSTANTIATE_TEST_SUITE_P(Table, Boxes, ::testing::ValuesIn(kBoxCases),
                         [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace kv
