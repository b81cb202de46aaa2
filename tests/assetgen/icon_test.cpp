// The icon the builder draws: the window's 8-bit picture in DATA, and the desktop's PNGs.
#include "tools/assetgen/icon.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "assetgen/built_data.h"
#include "base/file_bytes.h"
#include "graphics/bmp_reader.h"
#include "graphics/data_manifest.h"
#include "graphics/icon_pixels.h"
#include "graphics/palette.h"
#include "support/temp_folder.h"
#include "tools/assetgen/colours.h"

namespace kv {
namespace {

// Width, height, colour type and bit depth from a PNG's header chunk.
struct PngHeader {
  uint32_t width = 0, height = 0;
  int depth = 0, colourType = 0;
};

std::optional<PngHeader> ReadPngHeader(const std::filesystem::path& path) {
  const auto bytes = ReadFileBytes(path, 1 << 20);
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!bytes || bytes->size() < 33 ||
      !std::equal(std::begin(kSignature), std::end(kSignature), bytes->begin()) ||
      std::string(bytes->begin() + 12, bytes->begin() + 16) != "IHDR")
    return std::nullopt;
  const auto big32 = [&](size_t at) {
    return uint32_t{(*bytes)[at]} << 24 | uint32_t{(*bytes)[at + 1]} << 16 |
           uint32_t{(*bytes)[at + 2]} << 8 | (*bytes)[at + 3];
  };
  return PngHeader{big32(16), big32(20), (*bytes)[24], (*bytes)[25]};
}

TEST(Icon, TheWindowIconInDataIsTheFigureOnATileWithATransparentSurround) {
  const auto bytes = ReadFileBytes(testing::BuiltGameFolder() / "DATA" / kIconFileName, 1 << 20);
  ASSERT_TRUE(bytes);
  const auto picture = ReadBmp8(*bytes);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), 64);
  ASSERT_EQ(picture->Height(), 64);
  const std::vector<uint32_t> pixels = IconPixels(*picture);
  // Corners are clear (the desktop shows through); the middle, where he stands, is drawn.
  for (size_t at : {size_t{0}, size_t{63}, size_t{63 * 64}, size_t{64 * 64 - 1}})
    EXPECT_EQ(pixels[at] >> 24, 0u) << at;
  EXPECT_EQ(pixels[32 * 64 + 32] >> 24, 0xFFu);
  const auto opaque =
      std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) == 0xFF; });
  EXPECT_GT(opaque, 64 * 64 / 4);
  EXPECT_LT(opaque, 64 * 64 * 3 / 4);
}

TEST(Icon, EveryDesktopSizeIsAnRgbaPngOfThatSize) {
  for (int size : art::kIconSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const auto header =
        ReadPngHeader(testing::BuildTree() / "icons" / "hicolor" / name / "apps" / "korvane2.png");
    ASSERT_TRUE(header) << name;
    EXPECT_EQ(header->width, static_cast<uint32_t>(size));
    EXPECT_EQ(header->height, static_cast<uint32_t>(size));
    EXPECT_EQ(header->depth, 8);
    EXPECT_EQ(header->colourType, 6) << name;  // RGBA: the surround is transparent
  }
}

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  return ReadFileBytes(path, 1 << 20).value_or(std::vector<uint8_t>());
}

TEST(Icon, TheSmallestSizesAreDrawnForTheirSizeNotScaledDown) {
  testing::TempFolder work;
  for (int size : {16, 22}) {
    const Bitmap drawn = art::DrawnSmallIcon(size);
    ASSERT_EQ(drawn.Width(), size);
    ASSERT_EQ(drawn.Height(), size);
    // Crisp: every pixel clear or opaque, none half-blended; the corners clear; the outline,
    // the cap, the body and the band all there.
    const std::vector<uint32_t> pixels = IconPixels(drawn);
    for (uint32_t p : pixels) EXPECT_TRUE(p >> 24 == 0 || p >> 24 == 0xFF) << size;
    EXPECT_EQ(pixels.front() >> 24, 0u);
    EXPECT_EQ(pixels[static_cast<size_t>(size) - 1] >> 24, 0u);
    for (uint8_t colour : {art::kInk, art::Shade(art::Ramp::Blue, 11), art::kWhite,
                           art::Shade(art::Ramp::Red, 12)}) {
      const auto count = std::count(drawn.Pixels(), drawn.Pixels() + size * size, colour);
      EXPECT_GE(count, size / 2) << size << " colour " << int{colour};
    }
    // The theme's file is that drawing, pixel for pixel.
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path again = work.Path() / (name + ".png");
    ASSERT_TRUE(art::WriteIconPng(again, drawn, size));
    EXPECT_EQ(
        FileBytes(testing::BuildTree() / "icons" / "hicolor" / name / "apps" / "korvane2.png"),
        FileBytes(again))
        << name;
  }
  EXPECT_TRUE(art::DrawnSmallIcon(24).Empty());
}

// A PNG read back through libpng as 8-bit RGBA, whatever it stores.
struct RgbaPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> bytes;
  uint32_t Rgb(int x, int y) const {
    const uint8_t* p = &bytes[(static_cast<size_t>(y) * width + x) * 4];
    return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
  }
  uint8_t Alpha(int x, int y) const { return bytes[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

std::optional<RgbaPicture> ReadRgbaPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  RgbaPicture picture{static_cast<int>(image.width), static_cast<int>(image.height),
                      std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
  if (png_image_finish_read(&image, nullptr, picture.bytes.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

// What each of the page's icons must be. A clear one keeps its transparent surround; an opaque
// one is the page's colour wherever the icon is not drawn, and its drawing keeps off `border`
// pixels at every edge and, where `safeRadius` is set, inside that share of the size as radius
// around the centre (the maskable icon's safe zone, which every shape a phone crops to keeps).
// `span`: the least share of the size the drawing spans across, so that it is not lost in its
// surround.
struct PageIconCase {
  std::string_view name;
  int size;
  bool opaque;
  int border;
  double safeRadius;
  double span;
};

constexpr PageIconCase kPageIconCases[] = {
    {"icon-32", 32, false, 0, 0, 0.9},
    {"icon-180", 180, true, 9, 0, 0.75},
    {"icon-192", 192, false, 0, 0, 0.9},
    {"icon-512", 512, false, 0, 0, 0.9},
    {"icon-maskable-192", 192, true, 0, 0.4, 0.55},
    {"icon-maskable-512", 512, true, 0, 0.4, 0.55},
};

TEST(Icon, ThePagesIconsAreClearOrOpaqueOnThePagesColourWithTheDrawingInItsZone) {
  const auto bytes = ReadFileBytes(testing::BuiltGameFolder() / "DATA" / kIconFileName, 1 << 20);
  ASSERT_TRUE(bytes);
  const auto icon = ReadBmp8(*bytes);
  ASSERT_TRUE(icon);
  testing::TempFolder work;
  ASSERT_TRUE(art::WritePageIcons(work.Path(), *icon));

  std::set<std::string> written, expected;
  for (const auto& entry : std::filesystem::directory_iterator(work.Path()))
    written.insert(entry.path().filename().string());
  for (const PageIconCase& c : kPageIconCases) expected.insert(std::string(c.name) + ".png");
  EXPECT_EQ(written, expected);

  for (const PageIconCase& c : kPageIconCases) {
    SCOPED_TRACE(c.name);
    const auto picture = ReadRgbaPng(work.Path() / (std::string(c.name) + ".png"));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, c.size);
    ASSERT_EQ(picture->height, c.size);
    const auto drawn = [&](int x, int y) {
      return c.opaque ? picture->Rgb(x, y) != art::kPageBackground : picture->Alpha(x, y) != 0;
    };
    for (int x : {0, c.size - 1})
      for (int y : {0, c.size - 1}) {
        EXPECT_FALSE(drawn(x, y)) << x << "," << y;
        if (c.opaque) {
          EXPECT_EQ(picture->Rgb(x, y), art::kPageBackground);
        }
      }
    const double centre = c.size / 2.0, radius = c.safeRadius * c.size;
    int left = c.size, right = -1, outside = 0, translucent = 0;
    for (int y = 0; y < c.size; ++y)
      for (int x = 0; x < c.size; ++x) {
        translucent += picture->Alpha(x, y) != 255;
        if (!drawn(x, y)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        // The pixel's farthest corner from the centre, and its distance from the nearest edge.
        const double dx = std::max(std::abs(x - centre), std::abs(x + 1 - centre));
        const double dy = std::max(std::abs(y - centre), std::abs(y + 1 - centre));
        const int edge = std::min({x, y, c.size - 1 - x, c.size - 1 - y});
        outside += edge < c.border || (radius > 0 && std::hypot(dx, dy) > radius);
      }
    if (c.opaque) {
      EXPECT_EQ(translucent, 0);
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GE(right - left + 1, c.span * c.size);
    EXPECT_TRUE(drawn(c.size / 2, c.size / 2));
  }
}

TEST(Icon, ColourZeroIsTransparentAndEveryOtherColourOpaque) {
  Bitmap picture(3, 1);
  picture.Row(0)[1] = 1;
  picture.Row(0)[2] = 255;
  const std::vector<uint32_t> pixels = IconPixels(picture);
  ASSERT_EQ(pixels.size(), 3u);
  EXPECT_EQ(pixels[0], 0u);
  EXPECT_EQ(pixels[1], 0xFF000000u | kPalette[1]);
  EXPECT_EQ(pixels[2], 0xFF000000u | kPalette[255]);
}

}  // namespace
}  // namespace kv
