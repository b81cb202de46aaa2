#include "tools/fontgen/render_glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string_view>
#include <vector>

namespace kv::fontgen {

namespace {

using glyphs::BannerLook;
using glyphs::FontCell;
using glyphs::Shape;

class FreeType {
 public:
  FreeType() { ok_ = FT_Init_FreeType(&library_) == 0; }
  ~FreeType() {
    if (face_ != nullptr) FT_Done_Face(face_);
    if (ok_) FT_Done_FreeType(library_);
  }
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;
  bool Open(const std::filesystem::path& file) {
    return ok_ && FT_New_Face(library_, file.c_str(), 0, &face_) == 0;
  }
  FT_Face Face() const { return face_; }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  bool ok_ = false;
};

// Sets the pixels of the glyph FreeType last rendered, its bitmap's top left at (left, top).
void Stamp(FT_Face face, Shape& shape, int left, int top) {
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  for (int y = 0; y < static_cast<int>(bitmap.rows); ++y)
    for (int x = 0; x < static_cast<int>(bitmap.width); ++x)
      if (bitmap.buffer[y * bitmap.pitch + x / 8] & (0x80 >> (x % 8))) shape.Set(left + x, top + y);
}

// Renders one hinted one-bit glyph into a cell, centred across and standing on the baseline;
// a glyph that reaches too far below (the underscore, the comma) is raised into the cell.
// Nothing if it does not fit inside the cell's inner area (which leaves room for the outline).
std::optional<Shape> RenderGlyph(FT_Face face, char character, const FontCell& cell) {
  if (FT_Load_Char(face, static_cast<FT_ULong>(static_cast<unsigned char>(character)),
                   FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
    return std::nullopt;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  const int width = static_cast<int>(bitmap.width), rows = static_cast<int>(bitmap.rows);
  const int left = (cell.width - width) / 2;
  const int top = std::min(Baseline(cell) - face->glyph->bitmap_top, cell.height - 1 - rows);
  if (width > 0 && (left < 1 || left + width > cell.width - 1 || top < 1)) return std::nullopt;
  Shape shape(cell.width, cell.height);
  Stamp(face, shape, left, top);
  return shape;
}

std::optional<std::vector<Shape>> RenderFont(FT_Face face, const FontCell& cell) {
  // The largest pixel size whose capitals have the wanted height and whose every glyph fits its
  // cell with a pixel to spare for the outline.
  for (int sizeX = cell.width * 2; sizeX >= 4; --sizeX) {
    FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(sizeX),
                       static_cast<FT_UInt>(cell.capHeight * 1000 / 729));
    std::vector<Shape> frames;
    for (char c : glyphs::kGlyphOrder) {
      auto glyph = RenderGlyph(face, c, cell);
      if (!glyph) break;
      frames.push_back(std::move(*glyph));
    }
    if (frames.size() == glyphs::kGlyphOrder.size()) return frames;
  }
  return std::nullopt;
}

// The banner's text in the face's own spacing, standing on its baseline inside the margin.
std::optional<Shape> RenderBanner(FT_Face face, const BannerLook& look) {
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(look.capHeight * 1000 / 729));
  int width = 2 * glyphs::kBannerMargin;
  for (char c : glyphs::kBannerText) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT) != 0) return std::nullopt;
    width += static_cast<int>(face->glyph->advance.x >> 6);
  }
  if (width > glyphs::kMaxBannerWidth) return std::nullopt;
  Shape shape(width, BannerHeight(look));
  int pen = glyphs::kBannerMargin;
  for (char c : glyphs::kBannerText) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
      return std::nullopt;
    Stamp(face, shape, pen + face->glyph->bitmap_left,
          BannerBaseline(look) - face->glyph->bitmap_top);
    pen += static_cast<int>(face->glyph->advance.x >> 6);
  }
  return shape;
}

}  // namespace

std::optional<glyphs::GlyphShapes> RenderGlyphShapes(const std::filesystem::path& fontFolder) {
  FreeType mono, logo;
  if (!mono.Open(fontFolder / "DejaVuSansMono-Bold.ttf") ||
      !logo.Open(fontFolder / "DejaVuSans-Bold.ttf"))
    return std::nullopt;
  glyphs::GlyphShapes shapes;
  for (std::size_t b = 0; b < glyphs::kBanners.size(); ++b) {
    auto banner = RenderBanner(logo.Face(), glyphs::kBanners[b]);
    if (!banner) return std::nullopt;
    shapes.banners[b] = std::move(*banner);
  }
  for (std::size_t f = 0; f < glyphs::kFontCells.size(); ++f) {
    auto font = RenderFont(mono.Face(), glyphs::kFontCells[f]);
    if (!font) return std::nullopt;
    shapes.fonts[f] = std::move(*font);
  }
  return shapes;
}

}  // namespace kv::fontgen
