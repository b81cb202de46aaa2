#include "graphics/bmp_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

#include "base/bytes.h"
#include "base/file_bytes.h"
#include "graphics/sheet_fixtures.h"
#include "graphics/sprite_file_format.h"
#include "graphics/sprite_sheet.h"

namespace kv {
namespace {

using testing::BmpLayout;
using testing::CraftBmp;
using testing::PatternColour;
using testing::PixelsOf;
using testing::TempFolder;

Bitmap Patterned(int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.Row(y)[x] = PatternColour(x, y);
  return picture;
}

struct LayoutCase {
  const char* Name;
  BmpLayout Layout;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.Name; }

class Layouts : public ::testing::TestWithParam<LayoutCase> {};

// The headers and row orders other tools write all give the same picture, for widths on and
// off the 4-byte row padding.
TEST_P(Layouts, ReadTheSamePicture) {
  for (int width : {1, 2, 3, 4, 5, 7, 8, 33}) {
    const Bitmap picture = Patterned(width, 5);
    const std::optional<Bitmap> read = ReadBmp8(CraftBmp(picture, GetParam().Layout));
    ASSERT_TRUE(read) << "width " << width;
    EXPECT_EQ(read->Width(), width);
    EXPECT_EQ(read->Height(), 5);
    EXPECT_EQ(PixelsOf(*read), PixelsOf(picture)) << "width " << width;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, Layouts,
    ::testing::Values(LayoutCase{"InfoHeader", {}}, LayoutCase{"V2", {.InfoSize = 52}},
                      LayoutCase{"V3", {.InfoSize = 56}}, LayoutCase{"V4", {.InfoSize = 108}},
                      LayoutCase{"V5", {.InfoSize = 124}}, LayoutCase{"TopDown", {.TopDown = true}},
                      LayoutCase{"V5TopDown", {.InfoSize = 124, .TopDown = true}},
                      LayoutCase{"ShortColourTable", {.Colours = 17}},
                      LayoutCase{"NoColourTable", {.Colours = 0}},
                      LayoutCase{"LastRowUnpadded", {.LastRowPadding = false}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) {
      return std::string(param.param.Name);
    });

// A field of a good 8-bit BMP set to a value the reader must refuse.
struct DamageCase {
  const char* Name;
  std::size_t At;
  int Width;  // bytes written: 1, 2 or 4
  int64_t Value;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.Name; }

std::vector<uint8_t> Damaged(std::vector<uint8_t> bytes, const DamageCase& c) {
  for (int i = 0; i < c.Width; ++i)
    bytes[c.At + i] = static_cast<uint8_t>(static_cast<uint64_t>(c.Value) >> (8 * i));
  return bytes;
}

class RefusedBmp : public ::testing::TestWithParam<DamageCase> {};

TEST_P(RefusedBmp, GivesNothing) {
  const std::vector<uint8_t> good = CraftBmp(Patterned(9, 6), {});
  ASSERT_TRUE(ReadBmp8(good));
  EXPECT_FALSE(ReadBmp8(Damaged(good, GetParam())));
}

constexpr int64_t kPastEnd = 14 + 40 + 1024 + 12 * 6;

INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedBmp,
    ::testing::Values(
        DamageCase{"NotBM", 0, 2, 'B' | ('A' << 8)}, DamageCase{"CoreHeader", 14, 4, 12},
        DamageCase{"Os2Header", 14, 4, 64}, DamageCase{"NoHeader", 14, 4, 0},
        DamageCase{"HeaderPastTheFile", 14, 4, 1 << 20}, DamageCase{"OneBit", 28, 2, 1},
        DamageCase{"FourBits", 28, 2, 4}, DamageCase{"SixteenBits", 28, 2, 16},
        DamageCase{"TwentyFourBits", 28, 2, 24}, DamageCase{"ThirtyTwoBits", 28, 2, 32},
        DamageCase{"Rle4", 30, 4, 2}, DamageCase{"BitFields", 30, 4, 3},
        DamageCase{"Jpeg", 30, 4, 4}, DamageCase{"Png", 30, 4, 5}, DamageCase{"NoPlanes", 26, 2, 0},
        DamageCase{"TwoPlanes", 26, 2, 2}, DamageCase{"ZeroWidth", 18, 4, 0},
        DamageCase{"NegativeWidth", 18, 4, -9}, DamageCase{"HugeWidth", 18, 4, 0x7FFFFFFF},
        DamageCase{"WidthPastTheBytes", 18, 4, 10000}, DamageCase{"ZeroHeight", 22, 4, 0},
        DamageCase{"LowestHeight", 22, 4, INT32_MIN}, DamageCase{"HugeHeight", 22, 4, 1 << 30},
        DamageCase{"HugeTopDownHeight", 22, 4, -(1 << 30)},
        DamageCase{"HeightPastTheBytes", 22, 4, 7}, DamageCase{"PixelsInTheHeader", 10, 4, 20},
        DamageCase{"PixelsPastTheEnd", 10, 4, kPastEnd},
        DamageCase{"PixelsFarPastTheEnd", 10, 4, 0xFFFFFFF0}),
    [](const ::testing::TestParamInfo<DamageCase>& param) {
      return std::string(param.param.Name);
    });

TEST(ReadBmp8, RefusesEveryTruncation) {
  const std::vector<uint8_t> good = CraftBmp(Patterned(9, 6), {.LastRowPadding = false});
  for (std::size_t size = 0; size < good.size(); ++size)
    EXPECT_FALSE(ReadBmp8(std::span(good).first(size))) << size;
}

// Run-length coded rows as ImageMagick and Windows write them: runs, literal stretches, a
// move, and each row's padding coded as pixels.
TEST(ReadBmp8, DecodesRunLengthCodedRows) {
  std::vector<uint8_t> bytes = CraftBmp(Bitmap(5, 3), {.Colours = 0});
  bytes.resize(14 + 40);
  WriteInt32LE(bytes.data() + 30, 1);
  const std::vector<uint8_t> stream = {
      3, 7, 0, 3, 1, 2, 3, 0, 2, 4, 0, 0,  // bottom row: 7 7 7 1 2, padding 4 4 4 cut off
      0, 2, 2, 0,                          // move two right, stay in the row: 0 0
      0, 0,                                // middle row ends, untouched pixels stay 0
      5, 9, 0, 0,                          // top row
      0, 1};                               // end of the picture
  bytes.insert(bytes.end(), stream.begin(), stream.end());
  WriteInt32LE(bytes.data() + 34, 0);
  const std::optional<Bitmap> read = ReadBmp8(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(PixelsOf(*read), (std::vector<uint8_t>{9, 9, 9, 9, 9,  //
                                                   0, 0, 0, 0, 0,  //
                                                   7, 7, 7, 1, 2}));
  for (std::size_t size = 14 + 40; size < bytes.size(); ++size)
    EXPECT_FALSE(ReadBmp8(std::span(bytes).first(size))) << "cut at " << size;
  // Runs far past a row's padding, or rows past the picture's top, are damage.
  for (const std::vector<uint8_t>& tail :
       {std::vector<uint8_t>{255, 7, 255, 7, 0, 1}, std::vector<uint8_t>{0, 2, 0, 9, 0, 1}}) {
    std::vector<uint8_t> damaged(bytes.begin(), bytes.begin() + 14 + 40);
    damaged.insert(damaged.end(), tail.begin(), tail.end());
    EXPECT_FALSE(ReadBmp8(damaged));
  }
  // Coded rows always run from the bottom: a top-down height is damage.
  WriteInt32LE(bytes.data() + 22, -3);
  EXPECT_FALSE(ReadBmp8(bytes));
}

// A coded picture of a few bytes may claim any size and end at once: the largest sides are
// refused before any room is made for them, a picture within the limit still reads.
TEST(ReadBmp8, RefusesACodedPictureLargerThanTheLimit) {
  std::vector<uint8_t> bytes = CraftBmp(Bitmap(1, 1), {.Colours = 0});
  bytes.resize(14 + 40);
  WriteInt32LE(bytes.data() + 30, 1);
  WriteInt32LE(bytes.data() + 34, 0);
  bytes.insert(bytes.end(), {0, 1});  // the end of the picture, nothing coded
  struct Size {
    int32_t width, height;
    bool reads;
  };
  for (const Size size :
       {Size{kMaxBmpSide, kMaxBmpSide, false}, Size{4096, 1001, false}, Size{4096, 1000, true}}) {
    WriteInt32LE(bytes.data() + 18, size.width);
    WriteInt32LE(bytes.data() + 22, size.height);
    EXPECT_EQ(ReadBmp8(bytes).has_value(), size.reads) << size.width << " x " << size.height;
  }
}

// ImageMagick picks its own colour table, so its pictures are checked through that table: the
// colour each pixel's index names must be the colour put there.
class ImageMagickBmp : public ::testing::Test {
 protected:
  static constexpr int kWidth = 37;  // rows padded by 3 bytes
  static constexpr int kHeight = 23;

  static std::array<uint8_t, 3> Colour(int x, int y) {
    const int i = (x * 7 + y * 13) % 200;  // 200 colours: more than a 4-bit picture holds
    return {static_cast<uint8_t>(i * 5), static_cast<uint8_t>(i * 37),
            static_cast<uint8_t>(i * 91)};
  }

  // Writes a colour picture and has ImageMagick turn it into an 8-bit BMP.
  std::vector<uint8_t> Convert(const std::string& options) {
    const auto source = folder_.Path() / "source.ppm";
    const auto target = folder_.Path() / "out.bmp";
    {
      std::ofstream out(source, std::ios::binary);
      out << "P6 " << kWidth << " " << kHeight << " 255\n";
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          for (uint8_t v : Colour(x, y)) out.put(static_cast<char>(v));
    }
    const std::string command = "convert '" + source.string() + "' -type Palette " + options +
                                " 'BMP3:" + target.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0)
        << command << " (ImageMagick is installed by scripts/setup)";
    return ReadFileBytes(target, kMaxSheetFileBytes).value_or(std::vector<uint8_t>{});
  }

  static void ExpectColoursOf(const Bitmap& picture, const std::vector<uint8_t>& bmp) {
    ASSERT_EQ(picture.Width(), kWidth);
    ASSERT_EQ(picture.Height(), kHeight);
    const uint8_t* table = bmp.data() + 14 + ReadUint32LE(bmp.data() + 14);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t* entry = table + 4 * picture.Row(y)[x];
        const std::array<uint8_t, 3> rgb = {entry[2], entry[1], entry[0]};
        ASSERT_EQ(rgb, Colour(x, y)) << "at " << x << "," << y;
      }
  }

  TempFolder folder_;
};

TEST_F(ImageMagickBmp, UncompressedReadsPixelForPixel) {
  const std::vector<uint8_t> bmp = Convert("-compress none");
  ASSERT_EQ(ReadUint32LE(bmp.data() + 30), 0u);
  const std::optional<Bitmap> read = ReadBmp8(bmp);
  ASSERT_TRUE(read);
  ExpectColoursOf(*read, bmp);
}

TEST_F(ImageMagickBmp, RunLengthCodedReadsPixelForPixel) {
  const std::vector<uint8_t> bmp = Convert("");
  ASSERT_EQ(ReadUint32LE(bmp.data() + 30), 1u) << "ImageMagick's default for 8-bit pictures";
  const std::optional<Bitmap> read = ReadBmp8(bmp);
  ASSERT_TRUE(read);
  ExpectColoursOf(*read, bmp);
}

TEST_F(ImageMagickBmp, LoadsAsABackdropWithATrailerAppended) {
  for (const char* options : {"-compress none", ""}) {
    std::vector<uint8_t> file = Convert(options);
    const std::vector<uint8_t> bmp = file;
    AppendSheetTrailer(file, {1, kWidth, kHeight, 4, 5});
    SpriteSheet backdrop;
    LoadBackdrop(backdrop, folder_.Write("magick.bg", file));
    ASSERT_TRUE(backdrop.Loaded) << options;
    EXPECT_EQ(backdrop.OffsetX, 4);
    EXPECT_EQ(backdrop.OffsetY, 5);
    ExpectColoursOf(backdrop.Picture, bmp);
  }
}

}  // namespace
}  // namespace kv
