// Picture files that were cut short or damaged must never load half-right, and must never make
// a loader or a later drawing read or write outside a picture.
#include <gtest/gtest.h>

#include <climits>

#include "base/bytes.h"
#include "graphics/sheet_fixtures.h"
#include "graphics/sprite_file_format.h"
#include "graphics/sprite_sheet.h"

namespace kv {
namespace {

using testing::PatternedSheet;
using testing::TempFolder;

enum class Kind { kSprite, kBackdrop };

void PrintTo(Kind kind, std::ostream* os) {
  *os << (kind == Kind::kSprite ? "sprite" : "backdrop");
}

struct Fixture {
  Kind kind;
  std::vector<uint8_t> bytes;
};

// Three frames of 13 x 5: rows padded by 3 bytes, frames with skip runs.
std::vector<uint8_t> GoodFile(Kind kind) {
  const SheetImage image = PatternedSheet(3, 13, 5, 3);
  return kind == Kind::kSprite ? EncodeSpriteFile(image) : EncodeBackdropFile(image);
}

void Load(SpriteSheet& sheet, Kind kind, const std::filesystem::path& file) {
  if (kind == Kind::kSprite)
    LoadSpriteSheet(sheet, file);
  else
    LoadBackdrop(sheet, file);
}

// A sheet that loaded must be drawable anywhere: every frame, at the edges and beyond.
void ExpectSafeToDraw(const SpriteSheet& sheet) {
  ASSERT_GE(sheet.FrameCount, 1);
  ASSERT_GE(sheet.FrameWidth, 1);
  ASSERT_LE(sheet.FrameWidth, sheet.Picture.Width());
  ASSERT_EQ(int64_t{sheet.FrameCount} * sheet.FrameHeight, sheet.Picture.Height());
  Bitmap screen(kScreenWidth, kScreenHeight);
  for (uint16_t mode : {kDrawOpaque, kDrawNormal, kDrawDithered, kDrawShadow}) {
    SpriteSheet copy = sheet;
    copy.DrawMode = mode;
    for (int frame = 0; frame <= sheet.FrameCount + 1; ++frame)
      for (int at : {-1000, -7, 0, 300, 635, 5000}) DrawSprite(copy, frame, screen, at, at / 2);
  }
}

class Truncated : public ::testing::TestWithParam<Kind> {};

// Every length within the headers and the last rows and trailer, and a sample in between.
std::vector<std::size_t> CutLengths(std::size_t size) {
  std::vector<std::size_t> lengths;
  for (std::size_t n = 0; n < size; ++n)
    if (n < 80 || n + 120 > size || n % 37 == 0) lengths.push_back(n);
  return lengths;
}

TEST_P(Truncated, AtManyLengthsStaysUnloaded) {
  const std::vector<uint8_t> good = GoodFile(GetParam());
  TempFolder folder;
  for (std::size_t size : CutLengths(good.size())) {
    SpriteSheet sheet;
    Load(sheet, GetParam(), folder.Write("cut", {good.begin(), good.begin() + size}));
    ASSERT_FALSE(sheet.Loaded) << "cut at " << size;
    EXPECT_TRUE(sheet.Picture.Empty());
  }
  SpriteSheet sheet;
  Load(sheet, GetParam(), folder.Write("whole", good));
  EXPECT_TRUE(sheet.Loaded);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Truncated, ::testing::Values(Kind::kSprite, Kind::kBackdrop));

// Every byte of the headers and the trailer set to values a damaged or hostile file might
// hold. Many of these are harmless (a stored file size, a resolution); whatever loads must be
// consistent and drawable.
class FlippedBytes : public ::testing::TestWithParam<Kind> {};

TEST_P(FlippedBytes, NeverLoadAnInconsistentSheet) {
  const std::vector<uint8_t> good = GoodFile(GetParam());
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < 54; ++i) positions.push_back(i);
  for (std::size_t i = good.size() - kSheetTrailerSize; i < good.size(); ++i)
    positions.push_back(i);
  TempFolder folder;
  for (std::size_t at : positions)
    for (uint8_t value : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x7F}, uint8_t{0x80}, uint8_t{0xFF},
                          static_cast<uint8_t>(good[at] ^ 0x10)}) {
      std::vector<uint8_t> bytes = good;
      bytes[at] = value;
      SpriteSheet sheet;
      Load(sheet, GetParam(), folder.Write("flipped", bytes));
      if (sheet.Loaded) {
        SCOPED_TRACE(::testing::Message() << "byte " << at << " = " << int{value});
        ExpectSafeToDraw(sheet);
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FlippedBytes, ::testing::Values(Kind::kSprite, Kind::kBackdrop));

// Damage that must leave the record unloaded, for both kinds of file. Offsets count from the
// start of the file, or from its end when negative (the trailer).
struct Damage {
  const char* Name;
  int64_t At;
  int32_t Value;
};

void PrintTo(const Damage& c, std::ostream* os) { *os << c.Name; }

class DamagedField : public ::testing::TestWithParam<std::tuple<Damage, Kind>> {};

TEST_P(DamagedField, LeavesTheRecordUnloaded) {
  const auto& [damage, kind] = GetParam();
  std::vector<uint8_t> bytes = GoodFile(kind);
  const int64_t at = damage.At < 0 ? static_cast<int64_t>(bytes.size()) + damage.At : damage.At;
  WriteInt32LE(bytes.data() + at, damage.Value);
  TempFolder folder;
  SpriteSheet sheet;
  Load(sheet, kind, folder.Write("damaged", bytes));
  EXPECT_FALSE(sheet.Loaded);
  EXPECT_TRUE(sheet.Picture.Empty());
}

constexpr int64_t kFrameCount = -20, kFrameWidth = -16, kFrameHeight = -12, kOffsetX = -8,
                  kOffsetY = -4;

INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedField,
    ::testing::Combine(
        ::testing::Values(
            Damage{"NoFrames", kFrameCount, 0}, Damage{"NegativeFrames", kFrameCount, -3},
            Damage{"ManyFrames", kFrameCount, INT32_MAX},
            // 429496730 x 5 wraps to 2 in 32 bits; the picture has 15 rows.
            Damage{"WrappingFrameCount", kFrameCount, 858993462},
            Damage{"ZeroWidth", kFrameWidth, 0}, Damage{"NegativeWidth", kFrameWidth, -13},
            Damage{"WiderThanThePicture", kFrameWidth, 14},
            Damage{"HugeWidth", kFrameWidth, INT32_MAX}, Damage{"ZeroHeight", kFrameHeight, 0},
            Damage{"NegativeHeight", kFrameHeight, -5},
            Damage{"HugeHeight", kFrameHeight, INT32_MAX},
            Damage{"LowestOffsetX", kOffsetX, INT32_MIN},
            Damage{"HighestOffsetY", kOffsetY, INT32_MAX}, Damage{"HugePictureWidth", 18, 32768},
            Damage{"HugePictureHeight", 22, 32768}, Damage{"LargestPictureWidth", 18, INT32_MAX},
            Damage{"LowestPictureHeight", 22, INT32_MIN}, Damage{"NotEightBits", 28, 24},
            Damage{"PixelsPastTheEnd", 10, 100000}),
        ::testing::Values(Kind::kSprite, Kind::kBackdrop)),
    [](const ::testing::TestParamInfo<std::tuple<Damage, Kind>>& param) {
      return std::string(std::get<0>(param.param).Name) +
             (std::get<1>(param.param) == Kind::kSprite ? "Sprite" : "Backdrop");
    });

TEST(DamagedField, BothNegativeFrameFieldsStayUnloaded) {
  // -3 frames of -5 rows multiply to the picture's 15 rows.
  std::vector<uint8_t> bytes = GoodFile(Kind::kSprite);
  WriteInt32LE(bytes.data() + bytes.size() + kFrameCount, -3);
  WriteInt32LE(bytes.data() + bytes.size() + kFrameHeight, -5);
  TempFolder folder;
  SpriteSheet sheet;
  LoadSpriteSheet(sheet, folder.Write("negative.cnz", bytes));
  EXPECT_FALSE(sheet.Loaded);
}

}  // namespace
}  // namespace kv
