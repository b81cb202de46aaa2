#include <gtest/gtest.h>

#include <functional>

#include "graphics/sheet_fixtures.h"
#include "graphics/sprite_sheet.h"

namespace kv {
namespace {

using testing::DrawnFrames;
using testing::PatternColour;
using testing::PatternedSheet;
using testing::PictureOf;
using testing::PixelsOf;
using testing::SheetOf;
using testing::TempFolder;

constexpr uint8_t kBackground = 252;  // never a pattern colour

Bitmap Screen(uint8_t colour = kBackground) {
  Bitmap screen(kScreenWidth, kScreenHeight);
  FillBox(screen, 0, 0, kScreenWidth, kScreenHeight, colour);
  return screen;
}

Bitmap Patterned(int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.Row(y)[x] = PatternColour(x, y);
  return picture;
}

int ChangedPixels(const Bitmap& target, uint8_t background) {
  int changed = 0;
  for (uint8_t v : PixelsOf(target)) changed += v != background;
  return changed;
}

// A sprite sheet loaded from a file our writer made: skip-coded and permuted on disk.
SpriteSheet LoadedSprite(const SheetImage& image) {
  TempFolder folder;
  SpriteSheet sheet;
  LoadSpriteSheet(sheet, folder.Write("sprite.cnz", EncodeSpriteFile(image)));
  EXPECT_TRUE(sheet.Loaded);
  return sheet;
}

struct ClipCase {
  int X, Y;
  int Written;  // pixels of the 20 x 20 frame that land on the screen
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << "at " << c.X << "," << c.Y; }

class Clipping : public ::testing::TestWithParam<ClipCase> {};

// Whatever the position, each frame pixel that lands on the screen is written where it lands
// and nothing else changes; both a plain opaque sheet and a skip-coded sprite are checked.
TEST_P(Clipping, WritesExactlyTheFramePixelsOnTheScreen) {
  const ClipCase c = GetParam();
  // Frame 2 of a 2-frame sheet, so that the frame's rows are found below the first frame.
  const Bitmap picture = Patterned(20, 40);
  SheetImage image{2, 20, 20, 0, 0, picture};
  const SpriteSheet sheets[] = {SheetOf(picture, 2, kDrawOpaque, false), LoadedSprite(image)};
  for (const SpriteSheet& sheet : sheets) {
    Bitmap screen = Screen();
    DrawSprite(sheet, 2, screen, c.X, c.Y);
    EXPECT_EQ(ChangedPixels(screen, kBackground), c.Written) << "skip-coded " << sheet.SkipCoded;
    for (int sy = 0; sy < 20; ++sy)
      for (int sx = 0; sx < 20; ++sx) {
        const int x = c.X + sx, y = c.Y + sy;
        if (x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight) {
          ASSERT_EQ(screen.Row(y)[x], picture.Row(20 + sy)[sx]) << x << "," << y;
        }
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, Clipping,
    ::testing::Values(ClipCase{100, 100, 400}, ClipCase{620, 380, 400},  // inside, touching
                      ClipCase{630, 390, 100}, ClipCase{-5, -5, 225},    // corners
                      ClipCase{-5, 200, 300}, ClipCase{300, -5, 300},    // left, top
                      ClipCase{635, 200, 100}, ClipCase{300, 395, 100},  // right, bottom
                      ClipCase{-19, -19, 1}, ClipCase{639, 399, 1},      // one pixel
                      ClipCase{-20, 0, 0}, ClipCase{640, 0, 0},          // wholly outside
                      ClipCase{0, -20, 0}, ClipCase{0, 400, 0}, ClipCase{-100000, 5, 0}));

TEST(DrawSprite, DrawsOnlyFramesOneToFrameCount) {
  // Three frames of height 16, each a single colour: frame f is colour 10 x f.
  Bitmap picture(4, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 4; ++x) picture.Row(y)[x] = static_cast<uint8_t>(10 * (y / 16 + 1));
  SpriteSheet sheet = SheetOf(picture, 3, kDrawNormal, false);
  for (int frame : {0, -1, 4}) {
    Bitmap screen = Screen();
    DrawSprite(sheet, frame, screen, 10, 10);
    EXPECT_EQ(ChangedPixels(screen, kBackground), 0) << "frame " << frame;
  }
  Bitmap screen = Screen();
  DrawSprite(sheet, 3, screen, 10, 10);
  EXPECT_EQ(ChangedPixels(screen, kBackground), 4 * 16);
  EXPECT_EQ(screen.Row(10)[10], 30);
  EXPECT_EQ(screen.Row(25)[13], 30);

  sheet.Loaded = false;
  screen = Screen();
  DrawSprite(sheet, 1, screen, 10, 10);
  EXPECT_EQ(ChangedPixels(screen, kBackground), 0) << "unloaded";
}

// What each mode makes of one source pixel over one target pixel.
using ModeRule = std::function<uint8_t(uint8_t source, uint8_t target, bool evenSquare)>;

struct ModeCase {
  const char* Name;
  uint16_t Mode;
  ModeRule Rule;
  // Opaque drawing knows nothing of skip runs; the game draws only backdrops that way.
  bool ForSprites = true;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.Name; }

class DrawModes : public ::testing::TestWithParam<ModeCase> {};

// A frame of colours and transparent runs drawn over a varied background at a position whose
// x + y is odd, so that parity taken from the source instead of the target shows.
TEST_P(DrawModes, CombineEachPixelAsTheModeSays) {
  const ModeCase c = GetParam();
  const SheetImage image = PatternedSheet(2, 23, 9, 5);
  SpriteSheet sprite = LoadedSprite(image);
  SpriteSheet plain = SheetOf(image.Picture, 2, 0, false);
  for (SpriteSheet* sheet : {&sprite, &plain}) {
    if (sheet->SkipCoded && !c.ForSprites) continue;
    sheet->DrawMode = c.Mode;
    Bitmap screen = Screen();
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        screen.Row(y)[x] = static_cast<uint8_t>(100 + (x * 5 + y) % 17);
    const Bitmap before = screen;
    const int atX = 31, atY = 40;
    DrawSprite(*sheet, 2, screen, atX, atY);
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        uint8_t expected = before.Row(y)[x];
        if (x >= atX && x < atX + 23 && y >= atY && y < atY + 9)
          expected = c.Rule(image.Picture.Row(9 + y - atY)[x - atX], expected, (x + y) % 2 == 0);
        ASSERT_EQ(screen.Row(y)[x], expected)
            << "at " << x << "," << y << " skip-coded " << sheet->SkipCoded;
      }
  }
}

uint8_t Unchanged(uint8_t, uint8_t target, bool) { return target; }

INSTANTIATE_TEST_SUITE_P(
    Modes, DrawModes,
    ::testing::Values(
        ModeCase{"Opaque1", kDrawOpaque, [](uint8_t src, uint8_t, bool) { return src; }, false},
        ModeCase{"Transparent3", kDrawNormal,
                 [](uint8_t src, uint8_t dst, bool) { return src != 0 ? src : dst; }},
        ModeCase{"DitheredEven7", kDrawDithered,
                 [](uint8_t src, uint8_t dst, bool even) { return src != 0 && even ? src : dst; }},
        ModeCase{"ShadowEven17", kDrawShadow,
                 [](uint8_t src, uint8_t dst, bool even) {
                   return src != 0 && even ? uint8_t{0} : dst;
                 }},
        // Without the Visible bit nothing is drawn, whatever else is set.
        ModeCase{"Zero", 0, Unchanged}, ModeCase{"Two", 2, Unchanged},
        ModeCase{"Six", 6, Unchanged}, ModeCase{"Sixteen", 16, Unchanged},
        ModeCase{"ShadowEvenInvisible", 0x12, Unchanged}),
    [](const ::testing::TestParamInfo<ModeCase>& param) { return std::string(param.param.Name); });

TEST(DrawSprite, SkipRunLeavesTheTargetUnderItUnchanged) {
  // 5, 0, then a marker with count 4 (its two count bytes and two bytes of the run), then 7.
  const SpriteSheet sheet =
      SheetOf(PictureOf({{5, 0, 255, 4, 0, 66, 99, 7}}), 1, kDrawNormal, true);
  Bitmap screen = Screen();
  DrawSprite(sheet, 1, screen, 0, 0);
  const std::vector<uint8_t> expected = {5,           kBackground, kBackground, kBackground,
                                         kBackground, kBackground, kBackground, 7};
  EXPECT_EQ(std::vector<uint8_t>(screen.Row(0), screen.Row(0) + 8), expected);
}

TEST(DrawSprite, SkipRunStartingLeftOfTheScreenIsStillSkipped) {
  // The run's count bytes lie right of the screen's edge when drawn at x = -2.
  const SpriteSheet sheet =
      SheetOf(PictureOf({{4, 255, 6, 0, 9, 9, 9, 9, 8}}), 1, kDrawNormal, true);
  Bitmap screen = Screen();
  DrawSprite(sheet, 1, screen, -2, 0);
  const std::vector<uint8_t> expected = {
      kBackground, kBackground, kBackground, kBackground, kBackground, kBackground, 8};
  EXPECT_EQ(std::vector<uint8_t>(screen.Row(0), screen.Row(0) + 7), expected);
}

struct ShadowCase {
  int X, Y;
};

void PrintTo(const ShadowCase& c, std::ostream* os) { *os << "at " << c.X << "," << c.Y; }

class ShadowParity : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(ShadowParity, DarkensTheEvenSquaresUnderTheFrameOnly) {
  const auto [atX, atY] = GetParam();
  const SpriteSheet sheet = SheetOf(PictureOf({{3, 4}, {5, 6}}), 1, kDrawShadow, false);
  Bitmap screen = Screen();
  DrawSprite(sheet, 1, screen, atX, atY);
  EXPECT_EQ(ChangedPixels(screen, kBackground), 2);
  for (int y = atY; y < atY + 2; ++y)
    for (int x = atX; x < atX + 2; ++x)
      EXPECT_EQ(screen.Row(y)[x], (x + y) % 2 == 0 ? 0 : kBackground) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Positions, ShadowParity,
                         ::testing::Values(ShadowCase{10, 10}, ShadowCase{11, 10},
                                           ShadowCase{10, 11}, ShadowCase{0, 0}));

}  // namespace
}  // namespace kv
