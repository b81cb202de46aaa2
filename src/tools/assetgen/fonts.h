#pragma once
#include <string_view>

#include "tools/glyph_shapes/glyph_shapes.h"
#include "tools/picture_writers/picture_writers.h"

namespace kv::art {

// The seven fonts of the game and its name, coloured from the glyph shapes. Small fonts advance
// 15 pixels (the best-players table's marks are placed for that), the menu font 20 and the title
// font 26.
struct GlyphFonts {
  SheetImage menuWhite;   // FNT6MWB
  SheetImage titleWhite;  // FNT6SWBB
  SheetImage white;       // FNT6SWB
  SheetImage green;       // FNT6SGB
  SheetImage red;         // FNT6SRB
  SheetImage yellow;      // FNT6SYB
  SheetImage cyan;        // FNT6SCB
  SheetImage label;       // a tiny font for key caps and plates; not a file of its own
  Bitmap logo;            // the game's name, large, for the title and the menu
  Bitmap logoSmall;       // the same, smaller, for the pages
};

// Colours every font and both logos from their one-bit shapes.
GlyphFonts MakeFonts(const glyphs::GlyphShapes& shapes);

// Draws a text with one of these fonts the way the game does (its glyph map, one pixel apart).
void DrawArtText(Bitmap& target, const SheetImage& font, int x, int y, std::string_view text);
void DrawArtTextCentred(Bitmap& target, const SheetImage& font, int centreX, int y,
                        std::string_view text);

}  // namespace kv::art
