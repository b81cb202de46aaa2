#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "graphics/sprite_sheet.h"

namespace kv {

// A monospaced font whose glyphs are the frames of a sheet; it remembers the box of the last
// text drawn so that callers can place a cursor or a value right after it.
struct BitmapFont {
  int32_t LastX = 0;
  int32_t LastY = 0;
  int32_t LastWidth = 0;
  int32_t LastHeight = 0;
  SpriteSheet Glyphs;
};

// The glyph frame of a character: A-Z and a-z 1..26, 0-9 27..36, space 37, "." 38, "," 39,
// "@" 40, "_" 41, "*" 42, anything else the sheet's last frame.
int GlyphFrame(const SpriteSheet& glyphs, char character);
// The frame of a character that has a glyph of its own in every font, or 0 for one drawn as the
// sheet's last frame: what a text made for the screen (a level's name) may hold.
int FixedGlyphFrame(char character);

void DrawText(BitmapFont& font, int x, int y, std::string_view text, Bitmap& target);
void DrawTextCentred(BitmapFont& font, int centreX, int y, std::string_view text, Bitmap& target);
// A font's file is a sprite file; as ReadSpriteSheet and LoadSpriteSheet.
std::string ReadFont(BitmapFont& font, std::span<const uint8_t> bytes);
std::string LoadFont(BitmapFont& font, const std::filesystem::path& file);
void ReleaseFont(BitmapFont& font);

}  // namespace kv
