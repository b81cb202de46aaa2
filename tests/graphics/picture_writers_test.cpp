/*
 * Checks that sheets encoded as sprite or backdrop files load back unchanged, and that sheets
 * which cannot be stored give no bytes. A round trip runs from a patterned sheet through the
 * encoder, a file in a temporary folder and the loader, and then compares flags, geometry and
 * pixels. Sprites are compared as drawn, because their loaded picture still holds skip codes,
 * while backdrops are compared pixel by pixel as stored. An encoder refuses by returning an empty
 * vector, and WriteFileBytes refuses such a vector in turn.
 */
#include "tools/picture_writers/picture_writers.h"

#include <gtest/gtest.h>

#include "graphics/bmp_reader.h"
#include "graphics/pixel_permutation.h"
#include "graphics/sheet_fixtures.h"
#include "graphics/sprite_sheet.h"

namespace kv {
namespace {

using testing::DrawnFrames;
using testing::PatternedSheet;
using testing::PictureOf;
using testing::PixelsOf;
using testing::TempFolder;

struct RoundTripCase {
  int FrameCount, FrameWidth, FrameHeight;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
  *os << c.FrameCount << " frames of " << c.FrameWidth << "x" << c.FrameHeight;
}

class SheetRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(SheetRoundTrip, SpriteFileLoadsToTheSameDrawing) {
  const RoundTripCase c = GetParam();
  // The fixed seed makes the same pattern in each run, so a failing geometry can be repeated.
  const SheetImage image = PatternedSheet(c.FrameCount, c.FrameWidth, c.FrameHeight, 42);
  TempFolder folder;
  SpriteSheet sheet;
  LoadSpriteSheet(sheet, folder.Write("x.cnz", EncodeSpriteFile(image)));
  ASSERT_TRUE(sheet.Loaded);
  EXPECT_TRUE(sheet.SkipCoded);
  EXPECT_EQ(sheet.DrawMode, kDrawNormal);
  EXPECT_EQ(sheet.FrameCount, c.FrameCount);
  EXPECT_EQ(sheet.FrameWidth, c.FrameWidth);
  EXPECT_EQ(sheet.FrameHeight, c.FrameHeight);
  EXPECT_EQ(sheet.OffsetX, image.OffsetX);
  EXPECT_EQ(sheet.OffsetY, image.OffsetY);
  // Two backgrounds, so that a pixel wrongly written as 0 or as the background shows.
  for (uint8_t background : {uint8_t{0}, uint8_t{200}})
    EXPECT_EQ(PixelsOf(DrawnFrames(sheet, background)),
              PixelsOf(DrawnFrames(image.Picture, c.FrameCount, c.FrameHeight, background)));
}

TEST_P(SheetRoundTrip, BackdropFileLoadsToTheSamePicture) {
  const RoundTripCase c = GetParam();
  SheetImage image = PatternedSheet(c.FrameCount, c.FrameWidth, c.FrameHeight, 7);
  // PatternedSheet uses values 0 to 254, so 255 has to be put in by hand. The first pixel exists
  // even in the 1 x 1 case.
  image.Picture.Row(0)[0] = 255;  // an ordinary colour in a backdrop
  TempFolder folder;
  SpriteSheet sheet;
  LoadBackdrop(sheet, folder.Write("x.bg", EncodeBackdropFile(image)));
  ASSERT_TRUE(sheet.Loaded);
  EXPECT_FALSE(sheet.SkipCoded);
  EXPECT_EQ(sheet.DrawMode, kDrawOpaque);
  EXPECT_EQ(sheet.OffsetX, image.OffsetX);
  EXPECT_EQ(sheet.OffsetY, image.OffsetY);
  // A backdrop has no skip codes, so the loaded picture itself must match without being drawn
  // first.
  EXPECT_EQ(PixelsOf(sheet.Picture), PixelsOf(image.Picture));
}

// Widths around the 4-byte row padding, single and many frames, a one-pixel sheet.
INSTANTIATE_TEST_SUITE_P(Geometries, SheetRoundTrip,
                         ::testing::Values(RoundTripCase{1, 1, 1}, RoundTripCase{1, 3, 5},
                                           RoundTripCase{4, 16, 10}, RoundTripCase{3, 17, 9},
                                           RoundTripCase{2, 18, 4}, RoundTripCase{5, 19, 3},
                                           RoundTripCase{1, 640, 400}));

// FrameCount is not set here, so its default has to agree with a picture of a single row.
TEST(EncodeSpriteFile, StoresPermutedColoursAndSkipRuns) {
  SheetImage image;
  image.FrameWidth = 12;
  image.FrameHeight = 1;
  image.Picture = PictureOf({{5, 0, 0, 0, 0, 0, 0, 7, 0, 0, 9, 0}});
  const std::vector<uint8_t> file = EncodeSpriteFile(image);
  const std::optional<Bitmap> stored = ReadBmp8(file);
  // The optional must hold a picture before it is dereferenced below.
  ASSERT_TRUE(stored);
  // In the expected row the marker stands in column 1 and its count, low byte first, in columns 2
  // and 3. The next pixel is at 1 + 5 + 1 = 7, where the 7 was. A marker with its count takes
  // three bytes, so a run of two zeros has no room for one.
  const PixelPermutation p = MakePixelPermutation();
  // The six zeros become a marker counting the five after it; two zeros stay as they are.
  const std::vector<uint8_t> expected = {p.Forward[5], 255, 5, 0, 0, 0, 0, p.Forward[7], 0, 0,
                                         p.Forward[9], 0};
  EXPECT_EQ(PixelsOf(*stored), expected);
}

TEST(EncodeSpriteFile, CodesTheWidestRowAsOneRun) {
  SheetImage image;
  image.FrameWidth = kMaxBmpSide + 1;
  image.FrameHeight = 1;
  image.Picture.Resize(image.FrameWidth, 1);
  EXPECT_TRUE(EncodeSpriteFile(image).empty()) << "wider than any picture the game reads";
  // Frame size and picture size have to change together, because the encoder refuses a sheet whose
  // frames do not fit its picture.
  image.FrameWidth = kMaxBmpSide;
  image.FrameHeight = 2;
  image.Picture.Resize(image.FrameWidth, 2);
  // A colour in the very last column: a run before it that was counted one column too long would
  // skip it.
  image.Picture.Row(1)[kMaxBmpSide - 1] = 4;
  TempFolder folder;
  SpriteSheet sheet;
  LoadSpriteSheet(sheet, folder.Write("wide.cnz", EncodeSpriteFile(image)));
  ASSERT_TRUE(sheet.Loaded);
  // Background 1 differs from both 0 and 4, so a skipped pixel, a zero written by mistake and the
  // drawn colour can be told apart.
  EXPECT_EQ(PixelsOf(DrawnFrames(sheet, 1)), PixelsOf(DrawnFrames(image.Picture, 1, 2, 1)));
}

// The picture's size is given apart from the frames' size so that a case can make the two
// disagree.
struct RefusedCase {
  const char* Name;
  int FrameCount, FrameWidth, FrameHeight, PictureWidth, PictureHeight, OffsetX;
  bool UsesColour255;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.Name; }

class RefusedSheet : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSheet, GivesNoBytes) {
  const RefusedCase c = GetParam();
  SheetImage image;
  image.FrameCount = c.FrameCount;
  image.FrameWidth = c.FrameWidth;
  image.FrameHeight = c.FrameHeight;
  image.OffsetX = c.OffsetX;
  image.Picture.Resize(c.PictureWidth, c.PictureHeight);
  // The last pixel is used so that a search for 255 which ends too early would miss it.
  if (c.UsesColour255) image.Picture.Row(c.PictureHeight - 1)[c.PictureWidth - 1] = 255;
  EXPECT_TRUE(EncodeSpriteFile(image).empty());
  // In a sprite file 255 marks a skip run and cannot be a colour, but a backdrop may hold it, so
  // that case says nothing about backdrops.
  if (!c.UsesColour255) {
    EXPECT_TRUE(EncodeBackdropFile(image).empty());
  }
}

// Two frames of 8 x 4 fill an 8 x 8 picture exactly. Apart from EmptyPicture, each case departs
// from that in one point: three frames, for instance, would need 12 rows.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedSheet,
                         ::testing::Values(RefusedCase{"Colour255", 2, 8, 4, 8, 8, 0, true},
                                           RefusedCase{"NoFrames", 0, 8, 4, 8, 8, 0, false},
                                           RefusedCase{"HeightNotFrames", 3, 8, 4, 8, 8, 0, false},
                                           RefusedCase{"WidthNotFrame", 2, 7, 4, 8, 8, 0, false},
                                           RefusedCase{"EmptyPicture", 1, 0, 0, 0, 0, 0, false},
                                           RefusedCase{"AbsurdOffset", 2, 8, 4, 8, 8, 1 << 20,
                                                       false}),
                         [](const ::testing::TestParamInfo<RefusedCase>& param) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so Name must keep to them.
                           return std::string(param.param.Name);
                         });

TEST(WriteFileBytes, RefusesEmptyBytesAndLeavesNoFile) {
  TempFolder folder;
  const auto path = folder.Path() / "refused.cnz";
  EXPECT_FALSE(WriteFileBytes(path, {}));
  // The refusal must come before the file is created, or an empty file would be left behind.
  EXPECT_FALSE(std::filesystem::exists(path));
  // Here the bytes are fine and the parent folder is missing: the writer reports failure and does
  // not create the folder.
  EXPECT_FALSE(WriteFileBytes(folder.Path() / "no_such_folder" / "x.bg", {1, 2, 3}));
}

}  // namespace
}  // namespace kv
