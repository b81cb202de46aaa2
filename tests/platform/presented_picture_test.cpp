#include "platform/presented_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/changed_region.h"
#include "platform/palette_conversion.h"
#include "platform/picture_layout.h"
#include "platform/sharp_scaler.h"

namespace kv {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

// A picture with some texture, so that a conversion of the wrong pixel shows.
std::vector<uint8_t> Picture() {
  std::vector<uint8_t> picture(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      picture[static_cast<size_t>(y) * kWidth + x] = static_cast<uint8_t>((x * 7 + y * 13) % 251);
  return picture;
}

PresentedPicture::DisplayPalette Palette(uint32_t salt) {
  PresentedPicture::DisplayPalette palette{};
  for (uint32_t i = 0; i < palette.size(); ++i) palette[i] = 0xFF000000u | ((i * 0x010203u) ^ salt);
  return palette;
}

void Set(std::vector<uint8_t>& picture, int x, int y, uint8_t colour) {
  picture[static_cast<size_t>(y) * kWidth + x] = colour;
}

bool Covers(const std::vector<PixelRect>& rects, int x, int y) {
  for (const PixelRect& r : rects)
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
  return false;
}

int Area(const std::vector<PixelRect>& rects) {
  int area = 0;
  for (const PixelRect& r : rects) area += r.width * r.height;
  return area;
}

TEST(ChangedRegion, EqualPicturesHaveNoChange) {
  const auto picture = Picture();
  ChangedRegion region;
  EXPECT_TRUE(region.Find(picture.data(), picture.data(), kWidth, kHeight).empty());
}

// A single changed pixel at the picture's corners and edges is found, inside one tile of one
// row: the first and last columns and rows are where an off-by-one would lose it.
TEST(ChangedRegion, ASinglePixelAnywhereGivesOneSmallRectangle) {
  const struct {
    int x, y;
  } cases[] = {{0, 0},  {639, 0},   {0, 399},   {639, 399}, {31, 7},
               {32, 8}, {320, 200}, {608, 395}, {1, 398},   {638, 1}};
  const auto before = Picture();
  ChangedRegion region;
  for (const auto& c : cases) {
    auto after = before;
    Set(after, c.x, c.y, static_cast<uint8_t>(before[static_cast<size_t>(c.y) * kWidth + c.x] + 1));
    const auto& rects = region.Find(before.data(), after.data(), kWidth, kHeight);
    ASSERT_EQ(rects.size(), 1u) << c.x << "," << c.y;
    EXPECT_EQ(rects[0], (PixelRect{c.x / 32 * 32, c.y, 32, 1})) << c.x << "," << c.y;
  }
}

// Every changed pixel lies in a rectangle, the rectangles do not overlap, stay inside the
// picture, and scattered changes (stars) stay far below the whole picture's area.
TEST(ChangedRegion, RectanglesCoverEveryChangeAndOnlyNearIt) {
  const auto before = Picture();
  auto after = before;
  uint32_t seed = 12345;
  std::vector<std::pair<int, int>> changed;
  for (int star = 0; star < 100; ++star) {
    seed = seed * 1103515245u + 12345u;
    const int x = static_cast<int>(seed >> 8) % kWidth;
    const int y = static_cast<int>(seed >> 20) % kHeight;
    Set(after, x, y, 255);
    changed.emplace_back(x, y);
  }
  // And a panel-sized block, several bands high.
  for (int y = 330; y < 360; ++y)
    for (int x = 20; x < 150; ++x) {
      Set(after, x, y, 254);
      changed.emplace_back(x, y);
    }
  ChangedRegion region;
  const auto rects = region.Find(before.data(), after.data(), kWidth, kHeight);
  for (const auto& [x, y] : changed) EXPECT_TRUE(Covers(rects, x, y)) << x << "," << y;
  for (size_t i = 0; i < rects.size(); ++i) {
    const PixelRect& a = rects[i];
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= kWidth && a.y + a.height <= kHeight);
    for (size_t j = i + 1; j < rects.size(); ++j) {
      const PixelRect& b = rects[j];
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                         b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << i << " and " << j << " overlap";
    }
  }
  EXPECT_LT(Area(rects), kWidth * kHeight / 8);
}

TEST(ChangedRegion, AChangedBlockIsOneRectangleOfItsTiles) {
  const auto before = Picture();
  auto after = before;
  for (int y = 5; y < 37; ++y)
    for (int x = 40; x < 100; ++x) Set(after, x, y, 3);
  ChangedRegion region;
  const auto& rects = region.Find(before.data(), after.data(), kWidth, kHeight);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0], (PixelRect{32, 5, 96, 32}));
}

TEST(ChangedRegion, APictureNarrowerThanATileRowEndsAtItsEdge) {
  const int width = 70;  // two whole tiles and a part
  const int height = 3;
  std::vector<uint8_t> before(width * height, 1);
  auto after = before;
  after[2 * width + 69] = 2;
  ChangedRegion region;
  const auto& rects = region.Find(before.data(), after.data(), width, height);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0], (PixelRect{64, 2, 6, 1}));
}

// Conversion at each zoom writes exactly the zoomed blocks of the rectangle, each through the
// palette, and nothing around them.
TEST(ConvertZoomed, WritesEachPixelAsAZoomBlockAndNothingElse) {
  const auto picture = Picture();
  const auto palette = Palette(0);
  const PixelRect rects[] = {{0, 0, 640, 400}, {0, 0, 1, 1}, {639, 399, 1, 1}, {17, 33, 45, 9}};
  for (int zoom = 1; zoom <= 4; ++zoom)
    for (const PixelRect& rect : rects) {
      const int pitch = kWidth * zoom + 5;  // rows wider than the picture, as a surface's are
      std::vector<uint32_t> out(static_cast<size_t>(pitch) * kHeight * zoom, 0x12345678u);
      ConvertZoomed(picture.data(), kWidth, rect, palette.data(), zoom, out.data(), pitch);
      // Every pixel in and just around the rectangle, a sample of the rest.
      const int nearLeft = (rect.x - 2) * zoom;
      const int nearRight = (rect.x + rect.width + 2) * zoom;
      const int nearTop = (rect.y - 2) * zoom;
      const int nearBottom = (rect.y + rect.height + 2) * zoom;
      for (int ty = 0; ty < kHeight * zoom; ++ty)
        for (int tx = 0; tx < pitch; ++tx) {
          const bool near = tx >= nearLeft && tx < nearRight && ty >= nearTop && ty < nearBottom;
          if (!near && (tx % 7 != 0 || ty % 5 != 0)) continue;
          const int x = tx / zoom;
          const int y = ty / zoom;
          const bool inside = tx < kWidth * zoom && x >= rect.x && x < rect.x + rect.width &&
                              y >= rect.y && y < rect.y + rect.height;
          const uint32_t want =
              inside ? palette[picture[static_cast<size_t>(y) * kWidth + x]] : 0x12345678u;
          ASSERT_EQ(out[static_cast<size_t>(ty) * pitch + tx], want)
              << "zoom " << zoom << " at " << tx << "," << ty;
        }
    }
}

// The presenter's promise: after any series of updates, the target holds the last picture
// converted and scaled, though only the changed rectangles were written. At whole zooms and at
// fractional scales, where a change also reaches the mixed pixels beside it.
struct DisplaySize {
  int width, height;
};

class PresentedPictureTest : public ::testing::TestWithParam<DisplaySize> {
 protected:
  int Width() const { return GetParam().width; }
  int Height() const { return GetParam().height; }
  PresentedPicture::Target Into() {
    display_.assign(static_cast<size_t>(Width()) * Height(), 0);
    PresentedPicture::Target target;
    target.pixels = display_.data();
    target.pitch = Width();
    target.layout = LayoutPicture(kWidth, kHeight, Width(), Height(), Scaling::Fill);
    return target;
  }
  void ExpectShows(const std::vector<uint8_t>& picture, const PresentedPicture::DisplayPalette& p) {
    std::vector<uint32_t> want(display_.size());
    SharpScaler scaler;
    scaler.Prepare(kWidth, kHeight, Width(), Height());
    scaler.Convert(picture.data(), {0, 0, kWidth, kHeight}, p.data(), want.data(), Width());
    ASSERT_TRUE(want == display_) << Width() << "x" << Height();
  }
  size_t At(int x, int y) const { return static_cast<size_t>(y) * Width() + x; }
  std::vector<uint32_t> display_;
};

TEST_P(PresentedPictureTest, OnlyChangesAreConvertedAndTheDisplayEndsRight) {
  PresentedPicture presented;
  const auto target = Into();
  ASSERT_EQ(target.layout.width, Width());  // these sizes are the picture's shape
  const auto palette = Palette(0);
  presented.SetPalette(palette);
  auto picture = Picture();
  // The first picture is converted whole.
  auto rects = presented.Update(picture.data(), kWidth, kHeight, target);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0], (PixelRect{0, 0, kWidth, kHeight}));
  EXPECT_EQ(presented.DisplayRect(rects[0]), (PixelRect{0, 0, Width(), Height()}));
  ExpectShows(picture, palette);
  // The same picture again: nothing to present.
  EXPECT_TRUE(presented.Update(picture.data(), kWidth, kHeight, target).empty());
  // A few pixels at the edges and one at a tile's edge inside: only their tiles are converted,
  // and with them the mixed pixels next to them. Scribble away from them on the display first:
  // a conversion beyond the change would overwrite the scribble.
  Set(picture, 0, 0, 9);
  Set(picture, 639, 399, 9);
  Set(picture, 639, 0, 9);
  Set(picture, 96, 48, 9);
  const size_t far = At(Width() / 2, Height() / 2);
  display_[far] = 0xABCDEFu;
  rects = presented.Update(picture.data(), kWidth, kHeight, target);
  EXPECT_EQ(rects.size(), 4u);
  EXPECT_EQ(display_[far], 0xABCDEFu);
  // What the scribble hid: the right picture there, taken from a whole conversion.
  {
    std::vector<uint32_t> whole(display_.size());
    SharpScaler scaler;
    scaler.Prepare(kWidth, kHeight, Width(), Height());
    scaler.Convert(picture.data(), {0, 0, kWidth, kHeight}, palette.data(), whole.data(), Width());
    display_[far] = whole[far];
  }
  ExpectShows(picture, palette);
  // A change the display already shows is not shown again.
  EXPECT_TRUE(presented.Update(picture.data(), kWidth, kHeight, target).empty());
}

// Stars twinkle one pixel at a time all over a picture, so a changed rectangle is mostly
// unchanged: only the changed rows are converted, and after frames of scattered changes (lone
// pixels, two rows of one tile, a block moving down) the display is still the picture's.
TEST_P(PresentedPictureTest, InsideARectangleOnlyTheChangedRowsAreConverted) {
  PresentedPicture presented;
  const auto target = Into();
  const auto palette = Palette(0);
  presented.SetPalette(palette);
  auto picture = Picture();
  presented.Update(picture.data(), kWidth, kHeight, target);
  // Changes in one band of tiles side by side: one rectangle over columns 96 to 159 and rows 48
  // to 55. Its unchanged rows, and the unchanged stretch between two changes of one row, are
  // presented but keep what the display held.
  Set(picture, 100, 48, 9);
  Set(picture, 120, 55, 9);
  Set(picture, 98, 52, 9);
  Set(picture, 140, 52, 9);
  std::vector<uint32_t> held;
  std::vector<size_t> scribbled;
  for (const PixelRect between : {PixelRect{110, 51, 1, 1}, PixelRect{119, 52, 1, 1}}) {
    const PixelRect hidden = presented.DisplayRect(between);
    scribbled.push_back(At(hidden.x, hidden.y));
    held.push_back(display_[scribbled.back()]);
    display_[scribbled.back()] = 0xABCDEFu;
  }
  const auto rects = presented.Update(picture.data(), kWidth, kHeight, target);
  ASSERT_TRUE(Covers(rects, 110, 51));
  ASSERT_TRUE(Covers(rects, 119, 52));
  for (size_t i = 0; i < scribbled.size(); ++i) {
    EXPECT_EQ(display_[scribbled[i]], 0xABCDEFu) << i;
    display_[scribbled[i]] = held[i];
  }
  ExpectShows(picture, palette);
  // Two changes side by side beginning on different rows, joined by a wide change below them:
  // all their rows are converted.
  for (int y = 48; y < 53; ++y) Set(picture, 100, y, 7);
  for (int y = 50; y < 53; ++y) Set(picture, 124, y, 7);
  for (int x = 100; x <= 124; ++x) Set(picture, x, 53, 7);
  presented.Update(picture.data(), kWidth, kHeight, target);
  ExpectShows(picture, palette);
  uint32_t seed = 12345;
  const auto next = [&seed](int below) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(below));
  };
  for (int frame = 0; frame < 6; ++frame) {
    for (int star = 0; star < 200; ++star)
      Set(picture, next(kWidth), next(kHeight), static_cast<uint8_t>(next(256)));
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 20; ++x) Set(picture, 300 + x, 100 + frame * 3 + y, 200);
    presented.Update(picture.data(), kWidth, kHeight, target);
    ExpectShows(picture, palette);
  }
}

TEST_P(PresentedPictureTest, ANewPaletteOrInvalidationRepaintsWhole) {
  PresentedPicture presented;
  const auto target = Into();
  const auto picture = Picture();
  presented.SetPalette(Palette(0));
  presented.Update(picture.data(), kWidth, kHeight, target);
  const auto other = Palette(0x00FF00u);
  presented.SetPalette(other);
  auto rects = presented.Update(picture.data(), kWidth, kHeight, target);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0], (PixelRect{0, 0, kWidth, kHeight}));
  ExpectShows(picture, other);
  presented.Invalidate();
  std::fill(display_.begin(), display_.end(), 0u);
  rects = presented.Update(picture.data(), kWidth, kHeight, target);
  ASSERT_EQ(rects.size(), 1u);
  ExpectShows(picture, other);
  // A new display (a new window surface) gets the kept picture whole.
  std::fill(display_.begin(), display_.end(), 0u);
  presented.Redraw(target);
  ExpectShows(picture, other);
}

// Whole zooms 1 to 3; the fill of a 1366 x 768 screen (1.92), of 1920 x 1080 (2.7), a phone's
// 1.5 and a picture made smaller than itself.
INSTANTIATE_TEST_SUITE_P(Scale, PresentedPictureTest,
                         ::testing::Values(DisplaySize{640, 400}, DisplaySize{1280, 800},
                                           DisplaySize{1920, 1200}, DisplaySize{1229, 768},
                                           DisplaySize{1728, 1080}, DisplaySize{960, 600},
                                           DisplaySize{512, 320}));

// The scale changing under the same picture converts it whole at the new size.
TEST(PresentedPicture, ANewScaleRepaintsWhole) {
  const auto picture = Picture();
  const auto palette = Palette(0);
  std::vector<uint32_t> display(static_cast<size_t>(1728) * 1080, 0);
  PresentedPicture presented;
  presented.SetPalette(palette);
  PresentedPicture::Target target{display.data(), 1280,
                                  LayoutPicture(kWidth, kHeight, 1280, 800, Scaling::Fill)};
  presented.Update(picture.data(), kWidth, kHeight, target);
  target.pitch = 1728;
  target.layout = LayoutPicture(kWidth, kHeight, 1728, 1080, Scaling::Fill);
  const auto& rects = presented.Update(picture.data(), kWidth, kHeight, target);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(presented.DisplayRect(rects[0]), (PixelRect{0, 0, 1728, 1080}));
  EXPECT_EQ(display.back(), palette[picture.back()]);
}

// A display smaller than the zoomed picture gets only what fits: nothing is written past it.
TEST(PresentedPicture, ADisplayTooSmallGetsOnlyWhatFits) {
  const auto picture = Picture();
  const auto palette = Palette(0);
  const int columns = 500;
  const int rows = 300;
  std::vector<uint32_t> display(static_cast<size_t>(columns) * rows + 1, 7u);
  const PresentedPicture::Target target{
      display.data(), columns, LayoutPicture(kWidth, kHeight, columns, rows, Scaling::Whole)};
  PresentedPicture presented;
  presented.SetPalette(palette);
  const auto& rects = presented.Update(picture.data(), kWidth, kHeight, target);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0], (PixelRect{0, 0, columns, rows}));
  EXPECT_EQ(display.back(), 7u);
  EXPECT_EQ(display[static_cast<size_t>(rows - 1) * columns + columns - 1],
            palette[picture[static_cast<size_t>(rows - 1) * kWidth + columns - 1]]);
}

}  // namespace
}  // namespace kv
