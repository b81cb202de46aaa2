// The icon the builder draws: the window's 8-bit picture in DATA, and the desktop's PNGs.
#include "tools/assetgen/icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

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
