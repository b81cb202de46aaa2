#include "graphics/bitmap_font.h"

namespace kv {

// A font is always drawn in the normal mode after loading, even when its file was missing, so
// that callers that switch it to a shadow and back find it as they expect.
std::string ReadFont(BitmapFont& font, std::span<const uint8_t> bytes) {
  std::string damage = ReadSpriteSheet(font.Glyphs, bytes);
  font.Glyphs.DrawMode = kDrawNormal;
  return damage;
}

std::string LoadFont(BitmapFont& font, const std::filesystem::path& file) {
  std::string why = LoadSpriteSheet(font.Glyphs, file);
  font.Glyphs.DrawMode = kDrawNormal;
  return why;
}

void ReleaseFont(BitmapFont& font) { ReleaseSheet(font.Glyphs); }

}  // namespace kv
