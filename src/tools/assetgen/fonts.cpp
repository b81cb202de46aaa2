/*
 * Turns uncoloured glyph shapes into font sheets and two banners, and writes text with the sheets.
 * MakeFonts picks the shapes for each cell and hands them to ColourFont or ColourBanner with their
 * look. Both colour the letters first and outline them afterwards, since Outline fills only empty
 * pixels around what is already drawn. The two text functions wrap a sheet as a BitmapFont and
 * leave the layout to DrawText and DrawTextCentred.
 */
#include "tools/assetgen/fonts.h"

#include <algorithm>
#include <cmath>

#include "graphics/bitmap_font.h"
#include "tools/assetgen/art_geometry.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/sheet_view.h"

namespace kv::art {

namespace {

using glyphs::BannerLook;
using glyphs::FontCell;
using glyphs::Shape;

// A font sheet gets one frame per shape, so the glyph order and the frame count must change
// together.
static_assert(glyphs::kGlyphOrder.size() == kGlyphFrames);

// How a font's glyphs are coloured: fill levels of the ramp from the top of a capital to its
// baseline.
struct FontLook {
  Ramp ramp;
  int top, bottom;
};

// White is only a marker here, which ColourFont replaces row by row.
Bitmap Painted(const Shape& shape) {
  Bitmap b(shape.width, shape.height);
  for (int y = 0; y < shape.height; ++y)
    for (int x = 0; x < shape.width; ++x)
      if (shape.At(x, y)) b.Row(y)[x] = kWhite;
  return b;
}

SheetImage ColourFont(const std::vector<Shape>& glyphs, const FontCell& cell,
                      const FontLook& look) {
  std::vector<Bitmap> frames;
  // Colour from the top of the capitals to the baseline, then outline in ink.
  const int capTop = glyphs::Baseline(cell) - cell.capHeight;
  for (const Shape& glyph : glyphs) {
    Bitmap frame = Painted(glyph);
    for (int y = 0; y < frame.Height(); ++y) {
      // Rows above the capitals keep the top level and rows below the baseline the bottom one.
      // With capHeight 9 and levels 15 to 11, the fifth row has t = 0.5 and level 13. capHeight
      // must be above 1, or the divisor is zero.
      const double t = std::clamp((y - capTop) / static_cast<double>(cell.capHeight - 1), 0.0, 1.0);
      const uint8_t colour =
          Shade(look.ramp, static_cast<int>(std::lround(look.top + (look.bottom - look.top) * t)));
      Recolour(frame, 0, y, frame.Width(), 1, kWhite, colour);
    }
    // The line stays inside the frame, so a shape needs an empty pixel around it to be outlined on
    // all sides.
    Outline(frame, 0, 0, frame.Width(), frame.Height(), kInk);
    frames.push_back(std::move(frame));
  }
  return SheetOfFrames(frames);
}

// The game's name filled from gold to orange, lit along its upper edges, outlined twice and
// cast on a black shadow.
Bitmap ColourBanner(const Shape& text, const BannerLook& look) {
  const int margin = glyphs::kBannerMargin, capHeight = look.capHeight;
  Bitmap b(text.width, text.height);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      if (!text.At(x, y)) continue;
      const double t = std::clamp((y - margin) / static_cast<double>(capHeight), 0.0, 1.0);
      // Truncation makes bands: yellow runs from 15 down to 13 in the upper half, then orange from
      // 14 down to 10.
      uint8_t colour = t < 0.5 ? Shade(Ramp::Yellow, 15 - static_cast<int>(t * 6))
                               : Shade(Ramp::Orange, 14 - static_cast<int>((t - 0.5) * 8));
      // Light falls from the upper left, so a pixel with nothing above or to its left turns white.
      // The tests for 0 come first to keep At from negative coordinates.
      const bool edge = y == 0 || x == 0 || !text.At(x, y - 1) || !text.At(x - 1, y);
      if (edge) colour = kWhite;
      b.Row(y)[x] = colour;
    }
  Outline(b, 0, 0, b.Width(), b.Height(), Shade(Ramp::Brown, 2));
  // The second call takes the brown line as drawn and puts ink around it, so the margin must hold
  // two pixels.
  Outline(b, 0, 0, b.Width(), b.Height(), kInk);
  Bitmap cast(b.Width() + 3, b.Height() + 3);
  // The shadow is the whole outlined shape moved three pixels right and down. kBlack is 16, not
  // the empty 0, so it counts as drawn, and it shows wherever the Blit below skips empty pixels.
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Row(y)[x] != 0) cast.Row(y + 3)[x + 3] = kBlack;
  Blit(b, cast, 0, 0);
  return cast;
}

}  // namespace

GlyphFonts MakeFonts(const glyphs::GlyphShapes& shapes) {
  using glyphs::BannerIndex, glyphs::FontIndex, glyphs::kMenuCell, glyphs::kTitleCell,
      glyphs::kSmallCell, glyphs::kLabelCell, glyphs::kLogo, glyphs::kSmallLogo;
  // Five colours share these shapes, so the small fonts differ in colour alone.
  const std::vector<Shape>& small = shapes.fonts[FontIndex(kSmallCell)];
  // Filled by position: the order here must follow the members of GlyphFonts.
  return GlyphFonts{
      ColourFont(shapes.fonts[FontIndex(kMenuCell)], kMenuCell, {Ramp::Grey, 15, 11}),
      ColourFont(shapes.fonts[FontIndex(kTitleCell)], kTitleCell, {Ramp::Grey, 15, 10}),
      ColourFont(small, kSmallCell, {Ramp::Grey, 15, 12}),
      ColourFont(small, kSmallCell, {Ramp::Green, 15, 11}),
      ColourFont(small, kSmallCell, {Ramp::Red, 15, 11}),
      ColourFont(small, kSmallCell, {Ramp::Yellow, 15, 12}),
      ColourFont(small, kSmallCell, {Ramp::Cyan, 15, 11}),
      ColourFont(shapes.fonts[FontIndex(kLabelCell)], kLabelCell, {Ramp::Grey, 15, 13}),
      ColourBanner(shapes.banners[BannerIndex(kLogo)], kLogo),
      ColourBanner(shapes.banners[BannerIndex(kSmallLogo)], kSmallLogo),
  };
}

namespace {

BitmapFont AsFont(const SheetImage& image) {
  BitmapFont font;
  font.Glyphs = AsSpriteSheet(image);
  return font;
}

}  // namespace

void DrawArtText(Bitmap& target, const SheetImage& font, int x, int y, std::string_view text) {
  BitmapFont drawn = AsFont(font);
  DrawText(drawn, x, y, text, target);
}

void DrawArtTextCentred(Bitmap& target, const SheetImage& font, int centreX, int y,
                        std::string_view text) {
  BitmapFont drawn = AsFont(font);
  DrawTextCentred(drawn, centreX, y, text, target);
}

}  // namespace kv::art
