#pragma once
#include <string>

#include "graphics/bitmap_font.h"
#include "graphics/sprite_sheet.h"

namespace kv {

// Pictures made in code for screen tests. Every glyph of a test font is a solid block in a
// colour equal to its frame number, so a text drawn on a picture can be read back from it.
constexpr int kTestGlyphWidth = 14;  // an advance of 15, as the game's fonts have
constexpr int kTestGlyphHeight = 14;
constexpr int kTestGlyphFrames = 43;  // the frames GlyphFrame names, and one for the rest

inline void MakeSheet(SpriteSheet& sheet, int width, int height, int frames, uint16_t mode) {
  sheet.Picture.Resize(width, height * frames);
  for (int frame = 1; frame <= frames; ++frame)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        sheet.Picture.Row((frame - 1) * height + y)[x] = static_cast<uint8_t>(frame);
  sheet.FrameCount = frames;
  sheet.FrameWidth = width;
  sheet.FrameHeight = height;
  sheet.DrawMode = mode;
  sheet.Loaded = true;
}

inline void MakeTestFont(BitmapFont& font) {
  MakeSheet(font.Glyphs, kTestGlyphWidth, kTestGlyphHeight, kTestGlyphFrames, kDrawNormal);
}

// A full-screen backdrop of one colour.
inline void MakeTestBackdrop(SpriteSheet& sheet, uint8_t colour) {
  MakeSheet(sheet, kScreenWidth, kScreenHeight, 1, kDrawOpaque);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) sheet.Picture.Row(y)[x] = colour;
}

// The character a test glyph's colour stands for (lower case for letters), '?' for none.
inline char GlyphCharacter(uint8_t colour) {
  if (colour >= 1 && colour <= 26) return static_cast<char>('a' + colour - 1);
  if (colour >= 27 && colour <= 36) return static_cast<char>('0' + colour - 27);
  switch (colour) {
    case 37:
      return ' ';
    case 38:
      return '.';
    case 39:
      return ',';
    default:
      return '?';
  }
}

// Reads `length` characters of test-font text whose first glyph's top left corner is (x, y),
// sampling each glyph one pixel inside that corner.
inline std::string ReadText(const Bitmap& picture, int x, int y, int length) {
  std::string text;
  for (int i = 0; i < length; ++i)
    text += GlyphCharacter(GetPixel(picture, x + i * (kTestGlyphWidth + 1) + 1, y + 1));
  return text;
}

inline std::string ReadCentredText(const Bitmap& picture, int centreX, int y, int length) {
  return ReadText(picture, centreX - length * (kTestGlyphWidth + 1) / 2, y, length);
}

}  // namespace kv
