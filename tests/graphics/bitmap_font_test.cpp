/*
 * Draws text with fonts made for the purpose and reads the result back from the picture. Frame f
 * of such a font is a solid block of colour f, so a pixel at the left edge of a glyph cell gives
 * the number of the frame drawn there. The tests also check the box that DrawText leaves in the
 * font, which describes the latest text and is overwritten by the next call, even one that draws
 * nothing.
 */
#include "graphics/bitmap_font.h"

#include <gtest/gtest.h>

#include "graphics/sheet_fixtures.h"

namespace kv {
namespace {

using testing::SheetOf;
using testing::TempFolder;

constexpr int kFrames = 43;  // the glyph map's 42 and one for everything else
// Lies outside the glyph colours 1 to 43, so an untouched pixel cannot pass for a glyph.
constexpr uint8_t kPaper = 250;

// A font whose glyph f is a width x 4 block of colour f, so that each drawn glyph shows its
// frame number.
BitmapFont BlockFont(int width) {
  Bitmap picture(width, kFrames * 4);
  // Rows 0 to 3 get colour 1 and rows 168 to 171 get 43, because frames are numbered from 1.
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < width; ++x) picture.Row(y)[x] = static_cast<uint8_t>(y / 4 + 1);
  BitmapFont font;
  font.Glyphs = SheetOf(picture, kFrames, kDrawNormal, false);
  return font;
}

Bitmap Paper() {
  Bitmap paper(kScreenWidth, kScreenHeight);
  FillBox(paper, 0, 0, kScreenWidth, kScreenHeight, kPaper);
  return paper;
}

// The frames drawn on row y, read from the top left pixel of each glyph cell from x on.
std::vector<int> FramesAt(const Bitmap& paper, int x, int y, int advance, std::size_t count) {
  std::vector<int> frames;
  // The advance must be the glyph width plus 1, or the reads drift into the gaps. A 250 in the
  // result means nothing was drawn at that place.
  for (std::size_t i = 0; i < count; ++i) frames.push_back(paper.Row(y)[x + advance * i]);
  return frames;
}

// Glyphs 5 wide advance by 6. Letters map to 1 to 26 in either case, the digit 5 to 27 + 5 = 32
// and the space to 37, so the space is drawn as a frame of its own.
TEST(DrawText, DrawsEachGlyphOneAdvanceApartAndRemembersTheBox) {
  BitmapFont font = BlockFont(5);
  Bitmap paper = Paper();
  DrawText(font, 40, 30, "Level 5", paper);
  EXPECT_EQ(FramesAt(paper, 40, 30, 6, 7), (std::vector<int>{12, 5, 22, 5, 12, 37, 32}));
  EXPECT_EQ(paper.Row(30)[45], kPaper) << "the gap between glyphs";
  EXPECT_EQ(paper.Row(34)[40], kPaper) << "the row below the glyphs";
  EXPECT_EQ(font.LastX, 40);
  EXPECT_EQ(font.LastY, 30);
  // The gap after the last glyph counts too, giving 42, and the height is likewise one more than
  // the glyph's 4 rows.
  EXPECT_EQ(font.LastWidth, 7 * 6);
  EXPECT_EQ(font.LastHeight, 5);
}

TEST(DrawText, MapsCharactersToFrames) {
  BitmapFont font = BlockFont(3);
  Bitmap paper = Paper();
  // The last four characters are outside the map and share frame 43. The two bytes from 0x80 up
  // are negative where char is signed, so they also check that the lookup copes with such values.
  const std::string text = "AZaz09 .,@_*!~\x80\xFF";
  DrawText(font, 0, 0, text, paper);
  EXPECT_EQ(FramesAt(paper, 0, 0, 4, text.size()),
            (std::vector<int>{1, 26, 1, 26, 27, 36, 37, 38, 39, 40, 41, 42, 43, 43, 43, 43}));

  Bitmap lower = Paper(), upper = Paper();
  DrawText(font, 7, 9, "abc", lower);
  DrawText(font, 7, 9, "ABC", upper);
  EXPECT_EQ(testing::PixelsOf(lower), testing::PixelsOf(upper));
}

TEST(DrawText, EmptyTextDrawsNothingButSetsTheBox) {
  BitmapFont font = BlockFont(5);
  Bitmap paper = Paper();
  DrawText(font, 1, 2, "xyz", paper);  // a box from an earlier text, to be replaced
  // Fresh paper, so that the glyphs of the first text are not mistaken for drawing by the empty
  // one.
  paper = Paper();
  DrawText(font, 17, 23, "", paper);
  EXPECT_EQ(font.LastX, 17);
  EXPECT_EQ(font.LastY, 23);
  EXPECT_EQ(font.LastWidth, 0);
  EXPECT_EQ(testing::PixelsOf(paper), testing::PixelsOf(Paper()));
}

// The font's frame is 0 x 0 after the failed load, so each of the five characters still advances
// by 1: the box is 5 wide and 0 + 1 high.
TEST(DrawText, UnloadedFontSetsTheBoxFromItsGeometryAndDrawsNothing) {
  BitmapFont font;
  TempFolder folder;
  LoadFont(font, folder.Path() / "missing.cnz");
  EXPECT_FALSE(font.Glyphs.Loaded);
  EXPECT_EQ(font.Glyphs.DrawMode, kDrawNormal);
  Bitmap paper = Paper();
  DrawText(font, 100, 50, "Score", paper);
  EXPECT_EQ(font.LastX, 100);
  EXPECT_EQ(font.LastY, 50);
  EXPECT_EQ(font.LastWidth, 5);
  EXPECT_EQ(font.LastHeight, 1);
  EXPECT_EQ(testing::PixelsOf(paper), testing::PixelsOf(Paper()));
}

// The left edge is 320 less half the full advance width, rounded down. Five glyphs of width 10
// take 5 x 11 = 55, half of that is 27, and the text starts at 293.
struct CentreCase {
  int GlyphWidth;
  int Length;
  int Left;  // where the text starts when centred on x = 320
};

void PrintTo(const CentreCase& c, std::ostream* os) {
  *os << c.Length << " glyphs of width " << c.GlyphWidth;
}

class Centring : public ::testing::TestWithParam<CentreCase> {};

TEST_P(Centring, StartsHalfTheAdvanceWidthLeftOfTheCentre) {
  const CentreCase c = GetParam();
  BitmapFont font = BlockFont(c.GlyphWidth);
  Bitmap paper = Paper();
  DrawTextCentred(font, 320, 10, std::string(static_cast<std::size_t>(c.Length), 'B'), paper);
  EXPECT_EQ(font.LastX, c.Left);
  EXPECT_EQ(font.LastWidth, c.Length * (c.GlyphWidth + 1));
  // Paper just left of the start and the colour of 'B' on it show that the pixels agree with the
  // remembered box.
  EXPECT_EQ(paper.Row(10)[c.Left - 1], kPaper);
  EXPECT_EQ(paper.Row(10)[c.Left], 2);
}

INSTANTIATE_TEST_SUITE_P(Widths, Centring,
                         ::testing::Values(CentreCase{11, 5, 290}, CentreCase{10, 5, 293},
                                           CentreCase{10, 1, 315}, CentreCase{4, 6, 305}));

// B covers columns 636 to 640, of which the last is off the 640 wide screen, so its visible part
// is still drawn. The box is not clipped: it keeps the full 4 x 6 = 24.
TEST(DrawText, ClipsGlyphByGlyphAtTheRightEdge) {
  BitmapFont font = BlockFont(5);
  Bitmap paper = Paper();
  DrawText(font, 630, 0, "ABCD", paper);  // A at 630, B at 636, C and D beyond the edge
  EXPECT_EQ(paper.Row(0)[634], 1);
  EXPECT_EQ(paper.Row(0)[636], 2);
  EXPECT_EQ(paper.Row(0)[639], 2);
  EXPECT_EQ(font.LastWidth, 24);
}

// Takes the path through a real file instead of a sheet built in memory. Glyphs 4 wide advance by
// 5, and K and 9 must come back as frames 11 and 36. Releasing the font unloads it but keeps its
// frame width.
TEST(LoadFont, LoadsGlyphsFromASpriteFileInTheNormalMode) {
  SheetImage image;
  image.FrameCount = kFrames;
  image.FrameWidth = 4;
  image.FrameHeight = 3;
  image.Picture.Resize(4, kFrames * 3);
  for (int y = 0; y < image.Picture.Height(); ++y)
    for (int x = 0; x < 4; ++x) image.Picture.Row(y)[x] = static_cast<uint8_t>(y / 3 + 1);
  TempFolder folder;
  BitmapFont font;
  LoadFont(font, folder.Write("FONT.cnz", EncodeSpriteFile(image)));
  ASSERT_TRUE(font.Glyphs.Loaded);
  EXPECT_EQ(font.Glyphs.DrawMode, kDrawNormal);
  Bitmap paper = Paper();
  DrawText(font, 3, 3, "K9", paper);
  EXPECT_EQ(FramesAt(paper, 3, 3, 5, 2), (std::vector<int>{11, 36}));
  ReleaseFont(font);
  EXPECT_FALSE(font.Glyphs.Loaded);
  EXPECT_EQ(font.Glyphs.FrameWidth, 4);
}

}  // namespace
}  // namespace kv
