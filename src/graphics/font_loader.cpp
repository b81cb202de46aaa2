#include "graphics/bitmap_font.h"

namespace kv {

// A font is always drawn in the normal mode after loading, even when its file was missing, so
// that callers that switch it to a shadow and back find it as they expect.
void LoadFont(BitmapFont& font, const std::filesystem::path& file) {
  LoadSpriteSheet(font.Glyphs, file);
  font.Glyphs.DrawMode = kDrawNormal;
}

void ReleaseFont(BitmapFont& font) { ReleaseSheet(font.Glyphs); }

}  // namespace kv
