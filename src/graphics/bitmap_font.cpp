/*
 * Turns characters into glyph frames and draws a text as a row of equally wide cells.
 */
#include "graphics/bitmap_font.h"

namespace kv {

int FixedGlyphFrame(char character) {
  const auto c = static_cast<unsigned char>(character);
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  if (c >= '0' && c <= '9') return c - '0' + 27;
  // One glyph a line.
  // clang-format off
  switch (c) {
    case ' ': return 37;
    case '.': return 38;
    case ',': return 39;
    case '@': return 40;
    case '_': return 41;
    case '*': return 42;
    default: return 0;
  }
  // clang-format on
}

int GlyphFrame(const SpriteSheet& glyphs, char character) {
  const int frame = FixedGlyphFrame(character);
  return frame != 0 ? frame : glyphs.FrameCount;
}

void DrawText(BitmapFont& font, int x, int y, std::string_view text, Bitmap& target) {
  const SpriteSheet& glyphs = font.Glyphs;
  // The extra pixel separates the glyphs and is counted after the last one too: five glyphs 8 wide
  // give a LastWidth of 45, where a following text can start.
  const int advance = glyphs.FrameWidth + 1;
  font.LastX = x;
  font.LastY = y;
  font.LastWidth = static_cast<int32_t>(text.size()) * advance;
  font.LastHeight = glyphs.FrameHeight + 1;
  for (char c : text) {
    DrawSprite(glyphs, GlyphFrame(glyphs, c), target, x, y);
    x += advance;
  }
}

void DrawTextCentred(BitmapFont& font, int centreX, int y, std::string_view text, Bitmap& target) {
  // Must use the same advance as DrawText, or the text drifts off centre: three glyphs 8 wide make
  // 27, so it starts 13 left of centreX.
  const int width = static_cast<int>(text.size()) * (font.Glyphs.FrameWidth + 1);
  DrawText(font, centreX - width / 2, y, text, target);
}

}  // namespace kv
