/*
 * Checks how sprite and backdrop files are decoded, which damaged bytes are refused and with what
 * reason, and how a sheet behaves when it is loaded again or released. Most inputs come from
 * RawSheetFile, which stores bytes exactly as given, so a test can place skip markers and trailers
 * that disagree with the picture. Sprite loading undoes the colour permutation and checks skip
 * runs; backdrop loading takes the same bytes as plain colours. The loaders return the reason as
 * text, which is empty on success, and Loaded must agree with it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "graphics/pixel_permutation.h"
#include "graphics/sheet_fixtures.h"
#include "graphics/sprite_file_format.h"
#include "graphics/sprite_sheet.h"

namespace kv {
namespace {

using testing::PatternedSheet;
using testing::PictureOf;
using testing::PixelsOf;
using testing::RawSheetFile;
using testing::TempFolder;

TEST(PixelPermutation, ShufflesOnlyTheColoursAndInverts) {
  const PixelPermutation p = MakePixelPermutation();
  // The two ends must stay in place: 0 is transparent and 255 marks a skip run, and the loader has
  // to recognise both in the stored bytes.
  EXPECT_EQ(p.Forward[0], 0);
  EXPECT_EQ(p.Forward[255], 255);
  std::set<int> values;
  int moved = 0;
  for (int c = 1; c <= 254; ++c) {
    values.insert(p.Forward[c]);
    moved += p.Forward[c] != c;
    EXPECT_EQ(p.Inverse[p.Forward[c]], c);
  }
  // 254 different values with smallest 1 and largest 254 can only be the whole range, so the
  // shuffle neither loses a colour nor produces 0 or 255.
  EXPECT_EQ(values.size(), 254u);
  EXPECT_EQ(*values.begin(), 1);
  EXPECT_EQ(*values.rbegin(), 254);
  EXPECT_GT(moved, 200) << "the stored values should hide the colours";
  // The seed decides the shuffle: writers and the loader must agree on it.
  EXPECT_NE(MakePixelPermutation(kPixelPermutationSeed ^ 1).Forward, p.Forward);
}

TEST(LoadSpriteSheet, DecodesColoursButNotZeroMarkersOrSkippedBytes) {
  const PixelPermutation p = MakePixelPermutation();
  // Row 0 stores every value 1..254 as a colour. Row 1 holds zeros, a marker counting 6 whose
  // run holds arbitrary bytes, then one colour.
  Bitmap stored(254, 2);
  for (int v = 1; v <= 254; ++v) stored.Row(0)[v - 1] = static_cast<uint8_t>(v);
  // The marker is in column 2 and counts 6, so its run ends in column 8. Column 9 is the next byte
  // that is decoded as a colour.
  const std::vector<uint8_t> run = {0, 0, 255, 6, 0, 77, 200, 1, 254, p.Forward[9]};
  std::copy(run.begin(), run.end(), stored.Row(1));
  TempFolder folder;
  SpriteSheet sheet;
  LoadSpriteSheet(sheet, folder.Write("coded.cnz", RawSheetFile(stored, 2, 254, 1)));
  ASSERT_TRUE(sheet.Loaded);
  // Row 0 holds stored values, so the inverse table gives the colour expected after loading.
  for (int v = 1; v <= 254; ++v) EXPECT_EQ(sheet.Picture.Row(0)[v - 1], p.Inverse[v]);
  // The count bytes and the bytes inside the run must come through unchanged; only the stored form
  // of 9 is turned back. If the loader decoded the whole row, the count 6 would change with it.
  const std::vector<uint8_t> decoded = {0, 0, 255, 6, 0, 77, 200, 1, 254, 9, 0};
  EXPECT_EQ(std::vector<uint8_t>(sheet.Picture.Row(1), sheet.Picture.Row(1) + 11), decoded);
}

// A marker's count bytes lie inside the frame's columns; its run may reach past them into the
// picture's spare columns, never past the picture.
struct SkipRowCase {
  const char* Name;
  std::vector<uint8_t> Row;  // stored bytes of the frame's row, FrameWidth 8
  bool Loads;
};

void PrintTo(const SkipRowCase& c, std::ostream* os) { *os << c.Name; }

class SkipRows : public ::testing::TestWithParam<SkipRowCase> {};

TEST_P(SkipRows, LoadOnlyWhenEveryRunStaysInThePicture) {
  const SkipRowCase c = GetParam();
  // The picture is 12 columns wide, 4 more than the frame.
  std::vector<uint8_t> row = c.Row;
  // The four spare columns belong to the picture but not to the frame, which is what separates a
  // run that leaves the frame from one that leaves the picture.
  row.resize(12, 0);
  TempFolder folder;
  SpriteSheet sheet;
  LoadSpriteSheet(sheet, folder.Write("row.cnz", RawSheetFile(PictureOf({row}), 1, 8, 1)));
  EXPECT_EQ(sheet.Loaded, c.Loads);
}

// A run ends at the marker's column plus its count. From column 1, a count of 10 ends in column
// 11, the last of 12, while 11 leaves the picture. A count of 0 continues at the marker's own
// count bytes. A marker in column 6 would have its second count byte in column 8, outside the
// frame, and is refused even though the picture has that column.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkipRows,
    ::testing::Values(SkipRowCase{"RunToTheRowEnd", {0, 255, 6, 0, 0, 0, 0, 0}, true},
                      SkipRowCase{"ShortestRun", {255, 2, 0, 0, 0, 0, 0, 0}, true},
                      SkipRowCase{"CountOfZeroLandsOnItsBytes", {255, 0, 0, 0, 0, 0, 0, 0}, true},
                      SkipRowCase{"RunPastTheFrame", {0, 255, 7, 0, 0, 0, 0, 0}, true},
                      SkipRowCase{"RunToThePictureEnd", {0, 255, 10, 0, 0, 0, 0, 0}, true},
                      SkipRowCase{"RunPastThePicture", {0, 255, 11, 0, 0, 0, 0, 0}, false},
                      SkipRowCase{"HugeCount", {255, 255, 255, 0, 0, 0, 0, 0}, false},
                      SkipRowCase{"MarkerInTheLastColumn", {0, 0, 0, 0, 0, 0, 0, 255}, false},
                      SkipRowCase{
                          "MarkerInTheSecondLastColumn", {0, 0, 0, 0, 0, 0, 255, 0}, false}),
    [](const ::testing::TestParamInfo<SkipRowCase>& param) {
      return std::string(param.param.Name);
    });

// The row ends in the middle of a run that reaches past the frame: the frame's columns after
// the marker stay unchanged, and nothing right of the frame is written.
TEST(LoadSpriteSheet, DrawsARunThatEndsPastTheFrame) {
  const PixelPermutation p = MakePixelPermutation();
  // The marker in column 1 counts 9, so the run ends in column 10, past the frame's last column 7.
  // The 77s stand for bytes that must not reach the target.
  const std::vector<uint8_t> row = {p.Forward[5], 255, 9, 0, 77, 77, 77, 77, 77, 77, 77, 77};
  TempFolder folder;
  SpriteSheet sheet;
  LoadSpriteSheet(sheet, folder.Write("run.cnz", RawSheetFile(PictureOf({row}), 1, 8, 1)));
  ASSERT_TRUE(sheet.Loaded);
  // Wider than the frame, so that a write to the right of it would show against the 44s.
  Bitmap target(12, 1);
  FillBox(target, 0, 0, 12, 1, 44);
  DrawSprite(sheet, 1, target, 0, 0);
  const std::vector<uint8_t> drawn = {5, 44, 44, 44, 44, 44, 44, 44, 44, 44, 44, 44};
  EXPECT_EQ(std::vector<uint8_t>(target.Row(0), target.Row(0) + 12), drawn);
}

TEST(LoadSpriteSheet, RefusesATrailerThatDisagreesWithThePictureHeight) {
  TempFolder folder;
  SpriteSheet sheet;
  // 4 frames of height 10 need 40 rows; the picture has 30.
  LoadSpriteSheet(sheet, folder.Write("short.cnz", RawSheetFile(Bitmap(8, 30), 4, 8, 10)));
  EXPECT_FALSE(sheet.Loaded);
  EXPECT_EQ(sheet.FrameCount, 0) << "a refused trailer is not taken over";
  EXPECT_TRUE(sheet.Picture.Empty());
  // The same sheet is used again: a refused load must leave it ready for the next one. Three
  // frames of 10 rows match the 30 rows.
  LoadSpriteSheet(sheet, folder.Write("right.cnz", RawSheetFile(Bitmap(8, 30), 3, 8, 10)));
  EXPECT_TRUE(sheet.Loaded);
}

TEST(LoadSpriteSheet, LeavesTheSheetUnloadedWhenTheFileIsMissingAndSaysWhy) {
  // Nothing is written into this folder, so both file names are missing, while the folder's own
  // path exists but is not a file.
  TempFolder folder;
  SpriteSheet sheet;
  EXPECT_EQ(LoadSpriteSheet(sheet, folder.Path() / "missing.cnz"),
            "cannot open: No such file or directory");
  EXPECT_FALSE(sheet.Loaded);
  EXPECT_FALSE(sheet.SkipCoded);
  EXPECT_EQ(sheet.FrameWidth, 0);
  EXPECT_EQ(LoadBackdrop(sheet, folder.Path() / "missing.bg"),
            "cannot open: No such file or directory");
  EXPECT_FALSE(sheet.Loaded);
  EXPECT_EQ(LoadSpriteSheet(sheet, folder.Path()), "not a regular file");
  EXPECT_FALSE(sheet.Loaded);
}

// Bytes that are no sheet, each with the reason a player is told.
struct DamageCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* reason;  // "" for bytes that load
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Kept out of DamageCases, whose bytes must give the same result as sprite and as backdrop; these
// load as a backdrop.
std::vector<uint8_t> WithSkipRunLeavingTheRow() {
  // A marker whose count (200) reaches past the row of 8.
  return RawSheetFile(PictureOf({{5, kSkipMarker, 200, 0, 0, 0, 0, 0}}), 1, 8, 1);
}

// A whole file with its first signature byte changed, so that nothing else can be the cause of the
// refusal.
std::vector<uint8_t> NotABmp() {
  std::vector<uint8_t> bytes = RawSheetFile(Bitmap(8, 4), 1, 8, 4);
  bytes[0] = 'X';
  return bytes;
}

// Whole is the control: 3 frames of 10 rows fill the 30 rows. The trailer cases below differ from
// it in one value, for example width 9 against 8 columns, or 4 * 10 = 40 rows against 30.
// OffsetOutOfRange goes just one past the limit, and only in the vertical offset.
std::vector<DamageCase> DamageCases() {
  return {
      {"Whole", RawSheetFile(Bitmap(8, 30), 3, 8, 10), ""},
      {"Empty", {}, "damaged: shorter than its trailer"},
      {"OnlyATrailer", std::vector<uint8_t>(kSheetTrailerSize, 1),
       "damaged: too short for a BMP picture"},
      {"NotABmp", NotABmp(), "damaged: not a BMP picture"},
      {"NoFrames", RawSheetFile(Bitmap(8, 30), 0, 8, 10), "damaged: the trailer gives no frames"},
      {"FramesWiderThanThePicture", RawSheetFile(Bitmap(8, 30), 3, 9, 10),
       "damaged: the frames are wider than the picture"},
      {"FramesShortOfThePicture", RawSheetFile(Bitmap(8, 30), 4, 8, 10),
       "damaged: the frames' rows do not add up to the picture's height"},
      {"OffsetOutOfRange", RawSheetFile(Bitmap(8, 30), 3, 8, 10, 0, kMaxSheetOffset + 1),
       "damaged: the placement offset is out of range"},
  };
}

class SheetBytes : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SheetBytes, LoadOrSayWhyNot) {
  const DamageCase& c = GetParam();
  SpriteSheet sprite;
  EXPECT_EQ(ReadSpriteSheet(sprite, c.bytes), c.reason);
  // An empty reason stands for success, so the flag and the text are checked against each other.
  EXPECT_EQ(sprite.Loaded, std::string(c.reason).empty());
  SpriteSheet backdrop;
  EXPECT_EQ(ReadBackdrop(backdrop, c.bytes), c.reason);
  EXPECT_EQ(backdrop.Loaded, std::string(c.reason).empty());
  // The file's damage is the loader's reason too.
  TempFolder folder;
  // Each reader gets a new sheet, because loading into one that is already loaded does nothing.
  SpriteSheet fromFile;
  EXPECT_EQ(LoadSpriteSheet(fromFile, folder.Write("sheet.cnz", c.bytes)), c.reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetBytes, ::testing::ValuesIn(DamageCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// Only a sprite's picture is skip coded; the same bytes are a backdrop's ordinary colours.
TEST(ReadSpriteSheet, SaysWhenASkipRunLeavesItsRow) {
  const std::vector<uint8_t> bytes = WithSkipRunLeavingTheRow();
  SpriteSheet sprite;
  EXPECT_EQ(ReadSpriteSheet(sprite, bytes), "damaged: a skip run leaves its row");
  EXPECT_FALSE(sprite.Loaded);
  SpriteSheet backdrop;
  EXPECT_EQ(ReadBackdrop(backdrop, bytes), "");
  EXPECT_TRUE(backdrop.Loaded);
}

TEST(LoadSpriteSheet, KeepsALoadedSheetAndReloadsAfterRelease) {
  TempFolder folder;
  const SheetImage first = PatternedSheet(2, 5, 3, 1);
  const SheetImage second = PatternedSheet(3, 7, 2, 2);
  const auto firstFile = folder.Write("a.cnz", EncodeSpriteFile(first));
  const auto secondFile = folder.Write("b.cnz", EncodeSpriteFile(second));
  SpriteSheet sheet;
  LoadSpriteSheet(sheet, firstFile);
  ASSERT_TRUE(sheet.Loaded);
  // Set by hand to something a load would replace, so that the ignored second load can be seen to
  // leave it alone.
  sheet.DrawMode = kDrawShadow;
  LoadSpriteSheet(sheet, secondFile);
  EXPECT_EQ(sheet.FrameCount, 2) << "loading a loaded sheet changes nothing";
  EXPECT_EQ(sheet.DrawMode, kDrawShadow);

  // Release drops the pixels and both flags but keeps geometry and draw mode, so code that reads
  // the sizes later still gets the old ones.
  ReleaseSheet(sheet);
  EXPECT_FALSE(sheet.Loaded);
  EXPECT_FALSE(sheet.SkipCoded);
  EXPECT_TRUE(sheet.Picture.Empty());
  EXPECT_EQ(sheet.FrameCount, 2) << "geometry survives the release";
  EXPECT_EQ(sheet.FrameWidth, 5);
  EXPECT_EQ(sheet.DrawMode, kDrawShadow);
  ReleaseSheet(sheet);  // a second release does nothing
  EXPECT_FALSE(sheet.Loaded);

  // Loaded is false again, so this time the second file is read: the frame count becomes 3 and the
  // draw mode goes back to normal.
  LoadSpriteSheet(sheet, secondFile);
  EXPECT_TRUE(sheet.Loaded);
  EXPECT_EQ(sheet.FrameCount, 3);
  EXPECT_EQ(sheet.DrawMode, kDrawNormal);
}

TEST(LoadBackdrop, DrawsZeroAnd255AsColoursOverItsWholeRectangle) {
  Bitmap picture(6, 4);
  FillBox(picture, 0, 0, 6, 4, 255);
  // A block of zeros inside a field of 255 brings both special sprite values into one picture; as
  // a sprite, the zeros would be transparent.
  FillBox(picture, 1, 1, 2, 2, 0);
  TempFolder folder;
  SpriteSheet backdrop;
  LoadBackdrop(backdrop, folder.Write("b.bg", RawSheetFile(picture, 1, 6, 4, 3, 2)));
  ASSERT_TRUE(backdrop.Loaded);
  EXPECT_FALSE(backdrop.SkipCoded);
  EXPECT_EQ(backdrop.DrawMode, kDrawOpaque);
  Bitmap screen(kScreenWidth, kScreenHeight);
  FillBox(screen, 0, 0, kScreenWidth, kScreenHeight, 9);
  // DrawSprite takes the position as given, so the caller passes the sheet's offsets itself. With
  // 3 and 2 the picture's first pixel lands in column 3 of row 2.
  DrawSprite(backdrop, 1, screen, backdrop.OffsetX, backdrop.OffsetY);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(screen.Row(2 + y)[3 + x], picture.Row(y)[x]);
}

TEST(LoadBackdrop, RefusesAPictureOneRowShortOfItsTrailer) {
  TempFolder folder;
  SpriteSheet backdrop;
  // One frame of 400 rows against 399 stored: the rows must match exactly, and a single missing
  // one is enough for a refusal.
  LoadBackdrop(backdrop, folder.Write("short.bg", RawSheetFile(Bitmap(640, 399), 1, 640, 400)));
  EXPECT_FALSE(backdrop.Loaded);
  LoadBackdrop(backdrop, folder.Write("full.bg", RawSheetFile(Bitmap(640, 400), 1, 640, 400)));
  EXPECT_TRUE(backdrop.Loaded);
}

}  // namespace
}  // namespace kv
