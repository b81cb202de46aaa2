// The sharp scaling of the picture to a fractional size, against the rule written out plainly:
// the picture enlarged by the whole zoom above with nearest neighbour, then sampled linearly at
// each display pixel's centre.
#include "platform/sharp_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/palette_conversion.h"
#include "platform/picture_layout.h"

namespace kv {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

struct Size {
  int width, height;
};

// Random palette indices, and a palette whose channels differ widely, so that a wrong mix shows.
std::vector<uint8_t> NoisyPicture(int width, int height) {
  std::vector<uint8_t> picture(static_cast<size_t>(width) * height);
  uint32_t seed = 99;
  for (uint8_t& pixel : picture) {
    seed = seed * 1664525u + 1013904223u;
    pixel = static_cast<uint8_t>(seed >> 24);
  }
  return picture;
}

std::vector<uint32_t> NoisyPalette() {
  std::vector<uint32_t> palette(256);
  for (uint32_t i = 0; i < 256; ++i)
    palette[i] = 0xFF000000u | ((i * 97u & 255u) << 16) | ((255u - i) << 8) | (i * 31u & 255u);
  return palette;
}

// The rule as a reader would write it down, in floating point.
std::vector<uint32_t> Reference(const std::vector<uint8_t>& picture, int pw, int ph,
                                const std::vector<uint32_t>& palette, int width, int height) {
  const int kx = std::max(1, (width + pw - 1) / pw);
  const int ky = std::max(1, (height + ph - 1) / ph);
  const int ew = pw * kx;
  const int eh = ph * ky;
  std::vector<uint32_t> enlarged(static_cast<size_t>(ew) * eh);
  for (int y = 0; y < eh; ++y)
    for (int x = 0; x < ew; ++x)
      enlarged[static_cast<size_t>(y) * ew + x] =
          palette[picture[static_cast<size_t>(y / ky) * pw + x / kx]];
  const auto channel = [&](int x, int y, int shift) {
    x = std::clamp(x, 0, ew - 1);
    y = std::clamp(y, 0, eh - 1);
    return static_cast<double>((enlarged[static_cast<size_t>(y) * ew + x] >> shift) & 255u);
  };
  std::vector<uint32_t> out(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double u = (x + 0.5) * ew / width - 0.5;
      const double v = (y + 0.5) * eh / height - 0.5;
      const int u0 = static_cast<int>(std::floor(u));
      const int v0 = static_cast<int>(std::floor(v));
      const double fu = u - u0;
      const double fv = v - v0;
      uint32_t pixel = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const double top = channel(u0, v0, shift) * (1 - fu) + channel(u0 + 1, v0, shift) * fu;
        const double bottom =
            channel(u0, v0 + 1, shift) * (1 - fu) + channel(u0 + 1, v0 + 1, shift) * fu;
        pixel |= static_cast<uint32_t>(std::lround(top * (1 - fv) + bottom * fv)) << shift;
      }
      out[static_cast<size_t>(y) * width + x] = pixel;
    }
  return out;
}

std::vector<uint32_t> Scaled(const std::vector<uint8_t>& picture, int pw, int ph,
                             const std::vector<uint32_t>& palette, int width, int height) {
  std::vector<uint32_t> out(static_cast<size_t>(width) * height, 0x12345678u);
  SharpScaler scaler;
  scaler.Prepare(pw, ph, width, height);
  scaler.Convert(picture.data(), {0, 0, pw, ph}, palette.data(), out.data(), width);
  return out;
}

class SharpScalerTest : public ::testing::TestWithParam<Size> {};

// Each channel of each display pixel within two steps of the rule (the scaler mixes in 1/256ths,
// rounding across, then down).
TEST_P(SharpScalerTest, MatchesTheRuleWrittenOut) {
  const Size size = GetParam();
  const auto picture = NoisyPicture(kWidth, kHeight);
  const auto palette = NoisyPalette();
  const auto got = Scaled(picture, kWidth, kHeight, palette, size.width, size.height);
  const auto want = Reference(picture, kWidth, kHeight, palette, size.width, size.height);
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x) {
      const uint32_t a = got[static_cast<size_t>(y) * size.width + x];
      const uint32_t b = want[static_cast<size_t>(y) * size.width + x];
      for (int shift = 0; shift < 32; shift += 8)
        ASSERT_LE(
            std::abs(static_cast<int>((a >> shift) & 255u) - static_cast<int>((b >> shift) & 255u)),
            2)
            << size.width << "x" << size.height << " at " << x << "," << y;
    }
}

// Stripes one picture pixel wide in red, green and blue by turns, so that each display pixel
// tells which picture columns it shows and how much of each. Along a row of the display, each
// picture column shows as a run of display pixels where it weighs most; the run starts within
// one display pixel of where the column ideally starts (column i at i times the scale), runs
// are the scale's floor or ceiling long (no column doubled unevenly), the meeting of two
// columns is mixed into one display pixel at most (edges one pixel sharp), and the mouse's
// mapping back names the column that the pixel shows most of. The same down a column.
TEST_P(SharpScalerTest, EdgesLandWithinOnePixelAndNoColumnIsDoubledUnevenly) {
  const Size size = GetParam();
  std::vector<uint32_t> palette(256, 0);
  palette[0] = 0xFF0000u;
  palette[1] = 0x00FF00u;
  palette[2] = 0x0000FFu;
  const auto weightOf = [](uint32_t pixel, int column) {
    return static_cast<int>((pixel >> (16 - 8 * (column % 3))) & 255u);
  };
  for (const bool across : {true, false}) {
    std::vector<uint8_t> stripes(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        stripes[static_cast<size_t>(y) * kWidth + x] = static_cast<uint8_t>((across ? x : y) % 3);
    const auto got = Scaled(stripes, kWidth, kHeight, palette, size.width, size.height);
    const int count = across ? size.width : size.height;
    const int pictureCount = across ? kWidth : kHeight;
    const double scale = static_cast<double>(count) / pictureCount;
    const PictureLayout layout{0, 0, size.width, size.height, 1, kWidth, kHeight};
    std::vector<int> runStart(static_cast<size_t>(pictureCount), -1);
    std::vector<int> runLength(static_cast<size_t>(pictureCount), 0);
    int column = 0;  // the first column that may show at the next display pixel
    for (int i = 0; i < count; ++i) {
      const uint32_t pixel =
          got[across ? static_cast<size_t>(i) : static_cast<size_t>(i) * size.width];
      // Only this column and the next may show here: a column before it (the same meeting of
      // two columns mixed again, a blurred edge) or after the next (one skipped) would show in
      // the third channel.
      const int here = weightOf(pixel, column);
      const int next = column + 1 < pictureCount ? weightOf(pixel, column + 1) : 0;
      ASSERT_EQ(weightOf(pixel, column + 2), 0) << "a blurred edge or a lost column at " << i
                                                << " of " << size.width << "x" << size.height;
      ASSERT_GE(here + next, 254) << "not the two columns' mix at " << i;
      ASSERT_LE(here + next, 256) << "not the two columns' mix at " << i;
      if (next > 0) ++column;      // the next column has begun; this one is done
      if (here == next) continue;  // half and half: either column
      const int shown = next > here ? column : next > 0 ? column - 1 : column;
      if (runStart[static_cast<size_t>(shown)] < 0) runStart[static_cast<size_t>(shown)] = i;
      ++runLength[static_cast<size_t>(shown)];
      const PicturePoint back =
          DisplayToPicture(layout, kWidth, kHeight, across ? i : 0, across ? 0 : i);
      ASSERT_EQ(across ? back.x : back.y, shown) << "the mouse at " << i;
    }
    const char* axis = across ? "column " : "row ";
    for (int c = 0; c < pictureCount; ++c) {
      const auto where = ::testing::Message() << axis << c << " at " << size.width << "x"
                                              << size.height << ", scale " << scale;
      ASSERT_GE(runStart[static_cast<size_t>(c)], 0) << "never shown: " << where;
      EXPECT_LE(std::abs(runStart[static_cast<size_t>(c)] - c * scale), 1.0) << where;
      // Inside the picture a run is the floor or the ceiling of the scale long, one less
      // where a half-and-half pixel went to neither column.
      const int length = runLength[static_cast<size_t>(c)];
      if (c > 0 && c + 1 < pictureCount) {
        EXPECT_TRUE(length == static_cast<int>(std::floor(scale)) ||
                    length == static_cast<int>(std::ceil(scale)) ||
                    length == static_cast<int>(std::floor(scale)) - 1)
            << "a run of " << length << ": " << where;
      }
    }
  }
}

// The fills of the screens, and whole zooms, where the scaling is nearest neighbour.
INSTANTIATE_TEST_SUITE_P(Sizes, SharpScalerTest,
                         ::testing::Values(Size{1229, 768}, Size{1728, 1080}, Size{1280, 720},
                                           Size{1382, 864}, Size{1440, 900}, Size{960, 600},
                                           Size{1280, 800}, Size{1920, 1200}, Size{800, 500}));

// At a whole zoom the scaling is the zoomed conversion, byte for byte: `whole` keeps today's
// pictures.
TEST(SharpScaler, AtAWholeZoomItIsTheZoomedConversion) {
  const auto picture = NoisyPicture(kWidth, kHeight);
  const auto palette = NoisyPalette();
  for (int zoom = 1; zoom <= 3; ++zoom) {
    std::vector<uint32_t> want(static_cast<size_t>(kWidth) * zoom * kHeight * zoom);
    ConvertZoomed(picture.data(), kWidth, {0, 0, kWidth, kHeight}, palette.data(), zoom,
                  want.data(), kWidth * zoom);
    EXPECT_TRUE(Scaled(picture, kWidth, kHeight, palette, kWidth * zoom, kHeight * zoom) == want)
        << "zoom " << zoom;
  }
}

// A changed rectangle reaches the display pixels it is shown in and the mixed ones beside it:
// converting only that rectangle into a display of the old picture gives the new one exactly.
TEST(SharpScaler, ARectangleReachesEveryPixelItShowsIn) {
  const auto palette = NoisyPalette();
  const auto before = NoisyPicture(kWidth, kHeight);
  const PixelRect rects[] = {{0, 0, 1, 1}, {639, 399, 1, 1}, {100, 50, 32, 8}, {333, 201, 3, 2}};
  for (const Size size : {Size{1229, 768}, Size{1728, 1080}, Size{500, 312}})
    for (const PixelRect& rect : rects) {
      auto after = before;
      for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x)
          after[static_cast<size_t>(y) * kWidth + x] ^= 0x55;
      auto display = Scaled(before, kWidth, kHeight, palette, size.width, size.height);
      SharpScaler scaler;
      scaler.Prepare(kWidth, kHeight, size.width, size.height);
      scaler.Convert(after.data(), rect, palette.data(), display.data(), size.width);
      EXPECT_TRUE(display == Scaled(after, kWidth, kHeight, palette, size.width, size.height))
          << size.width << "x" << size.height << " rect at " << rect.x << "," << rect.y;
      // And nothing far from it: the display rectangle is only a little larger than the scaled
      // picture rectangle.
      const PixelRect shown = scaler.DisplayRect(rect);
      const double s = static_cast<double>(size.width) / kWidth;
      EXPECT_LE(shown.width, rect.width * s + 3) << size.width;
      EXPECT_GE(shown.width, rect.width * s - 2) << size.width;
    }
}

}  // namespace
}  // namespace kv
