#pragma once
#include <string_view>

#include "graphics/bitmap.h"

namespace kv {

// A 3 x 5 pixel font of the tool's own for labels: capitals (small letters draw as capitals),
// digits and . , _ - ( ) : / x; other characters leave a blank cell.
constexpr int kTinyGlyphWidth = 3;
constexpr int kTinyGlyphHeight = 5;

// Width in pixels of the text drawn at the given scale, a one-column gap after each glyph.
int TinyTextWidth(std::string_view text, int scale);

// Draws the text with its top left corner at (x, y), each font pixel a scale x scale block,
// clipped to the target.
void DrawTinyText(Bitmap& target, int x, int y, std::string_view text, int scale, uint8_t colour);

}  // namespace kv
