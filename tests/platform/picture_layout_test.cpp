// The one placement of the picture on a display: drawing, the mouse, the caption's hit test and
// touch all go through it, at whole zooms and at the fractional scales of filling a screen.
#include "platform/picture_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/window_events.h"

namespace kv {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

TEST(PictureLayout, EachScalingPlacesThePictureCentred) {
  const struct {
    Scaling scaling;
    int displayWidth, displayHeight;
    PictureLayout want;  // left, top, width, height, zoom, columns, rows
  } cases[] = {
      {Scaling::Whole, 640, 400, {0, 0, 640, 400, 1, 640, 400}},
      {Scaling::Whole, 1280, 800, {0, 0, 1280, 800, 2, 640, 400}},
      {Scaling::Whole, 1920, 1200, {0, 0, 1920, 1200, 3, 640, 400}},
      {Scaling::Whole, 1920, 1080, {320, 140, 1280, 800, 2, 640, 400}},
      {Scaling::Whole, 1366, 768, {363, 184, 640, 400, 1, 640, 400}},
      {Scaling::Whole, 1280, 1024, {0, 112, 1280, 800, 2, 640, 400}},
      {Scaling::Whole, 1279, 1024, {319, 312, 640, 400, 1, 640, 400}},
      {Scaling::Whole, 500, 300, {0, 0, 640, 400, 1, 500, 300}},
      {Scaling::Whole, 3840, 2160, {320, 80, 3200, 2000, 5, 640, 400}},
      // Fill: the limiting dimension filled exactly, the other rounded to the picture's shape.
      {Scaling::Fill, 640, 400, {0, 0, 640, 400, 1, 640, 400}},
      {Scaling::Fill, 1280, 800, {0, 0, 1280, 800, 2, 640, 400}},
      {Scaling::Fill, 1920, 1080, {96, 0, 1728, 1080, 3, 640, 400}},
      {Scaling::Fill, 1366, 768, {68, 0, 1229, 768, 2, 640, 400}},
      {Scaling::Fill, 1280, 1024, {0, 112, 1280, 800, 2, 640, 400}},
      {Scaling::Fill, 1440, 900, {0, 0, 1440, 900, 3, 640, 400}},
      {Scaling::Fill, 2400, 1080, {336, 0, 1728, 1080, 3, 640, 400}},  // a phone, landscape
      {Scaling::Fill, 1080, 2400, {0, 862, 1080, 675, 2, 640, 400}},   // and upright
      {Scaling::Fill, 500, 300, {10, 0, 480, 300, 1, 640, 400}},       // smaller than the picture
  };
  for (const auto& c : cases) {
    const PictureLayout got =
        LayoutPicture(kWidth, kHeight, c.displayWidth, c.displayHeight, c.scaling);
    const auto where = ::testing::Message() << (c.scaling == Scaling::Fill ? "fill " : "whole ")
                                            << c.displayWidth << "x" << c.displayHeight;
    EXPECT_EQ(got.left, c.want.left) << where;
    EXPECT_EQ(got.top, c.want.top) << where;
    EXPECT_EQ(got.width, c.want.width) << where;
    EXPECT_EQ(got.height, c.want.height) << where;
    EXPECT_EQ(got.zoom, c.want.zoom) << where;
    EXPECT_EQ(got.columns, c.want.columns) << where;
    EXPECT_EQ(got.rows, c.want.rows) << where;
  }
}

// At any scale from 1 up, the display pixel nearest the middle of a picture pixel maps back to
// that pixel, every picture pixel is reached, the mapping never goes backwards, and the bars lie
// outside the picture.
TEST(PictureLayout, EveryPicturePixelMapsBackFromWhereItIsShown) {
  const struct {
    int width, height;
  } displays[] = {{1366, 768}, {1920, 1080}, {1280, 800}, {1440, 900}, {1536, 864},
                  {1280, 720}, {2400, 1080}, {800, 1280}, {641, 401}};
  for (const auto& d : displays) {
    const PictureLayout layout = LayoutPicture(kWidth, kHeight, d.width, d.height, Scaling::Fill);
    const double sx = static_cast<double>(layout.width) / kWidth;
    const double sy = static_cast<double>(layout.height) / kHeight;
    for (int i = 0; i < kWidth; ++i) {
      const int x = layout.left + static_cast<int>(std::floor((i + 0.5) * sx));
      ASSERT_EQ(DisplayToPicture(layout, kWidth, kHeight, x, layout.top).x, i)
          << d.width << "x" << d.height << " column " << i;
    }
    for (int i = 0; i < kHeight; ++i) {
      const int y = layout.top + static_cast<int>(std::floor((i + 0.5) * sy));
      ASSERT_EQ(DisplayToPicture(layout, kWidth, kHeight, layout.left, y).y, i)
          << d.width << "x" << d.height << " row " << i;
    }
    int previous = -1000;
    for (int x = 0; x < d.width; ++x) {
      const int px = DisplayToPicture(layout, kWidth, kHeight, x, 0).x;
      ASSERT_GE(px, previous) << d.width << "x" << d.height << " at " << x;
      ASSERT_LE(px, previous == -1000 ? px : previous + 1) << "a column skipped at " << x;
      previous = px;
      const bool onPicture = x >= layout.left && x < layout.left + layout.width;
      ASSERT_EQ(px >= 0 && px < kWidth, onPicture) << d.width << "x" << d.height << " at " << x;
    }
  }
}

// The caption strip's zones at the fractional scale of a 1366 x 768 screen filled: a press on
// the display lands in the zone whose picture pixels it shows, and just beside a zone's edge in
// the neighbour.
TEST(PictureLayout, TheCaptionZonesHitWhereTheyAreShown) {
  const PictureLayout layout = LayoutPicture(kWidth, kHeight, 1366, 768, Scaling::Fill);
  const double s = static_cast<double>(layout.width) / kWidth;
  const auto shownAt = [&](double px, double py) {
    return DisplayToPicture(layout, kWidth, kHeight,
                            layout.left + static_cast<int>(std::floor(px * s)),
                            layout.top + static_cast<int>(std::floor(py * s)));
  };
  const struct {
    double x, y;  // a point of the picture, in picture pixels
    bool plate, minimise, close;
  } points[] = {
      {425.5, 0.5, true, false, false},  {424.5, 10.5, false, false, false},
      {580.5, 27.5, true, false, false}, {582.5, 5.5, false, true, false},
      {610.5, 27.5, false, true, false}, {611.5, 0.5, false, false, true},
      {639.5, 27.5, false, false, true}, {620.5, 28.5, false, false, false},
  };
  for (const auto& p : points) {
    const PicturePoint at = shownAt(p.x, p.y);
    EXPECT_EQ(kDragPlate.Contains(at.x, at.y), p.plate) << p.x << "," << p.y;
    EXPECT_EQ(kMinimiseZone.Contains(at.x, at.y), p.minimise) << p.x << "," << p.y;
    EXPECT_EQ(kCloseZone.Contains(at.x, at.y), p.close) << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace kv
