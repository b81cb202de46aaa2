#include "tools/assetgen/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/bitmap_font.h"
#include "tools/assetgen/art_geometry.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/sheet_view.h"

namespace kv::art {

namespace {

// The glyph map's characters in frame order, and the last frame for every other byte (a dash:
// the other byte a player is likely to meet is the sign of a negative number).
constexpr std::string_view kGlyphOrder = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,@_*-";
static_assert(kGlyphOrder.size() == kGlyphFrames);

struct FontLook {
  int width, height;  // the glyph frame
  int capHeight;      // height of a capital letter, pixels
  Ramp ramp;
  int top, bottom;  // fill levels from the top of a capital to its baseline
};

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

// Renders one hinted one-bit glyph into a cell, centred across and standing on `baseline`;
// a glyph that reaches too far below (the underscore, the comma) is raised into the cell.
// Returns false if it does not fit inside the cell's inner area (which leaves room for the
// outline).
bool RenderGlyph(FT_Face face, char character, Bitmap& cell, int baseline, uint8_t mark) {
  if (FT_Load_Char(face, static_cast<FT_ULong>(static_cast<unsigned char>(character)),
                   FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
    return false;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  const int width = static_cast<int>(bitmap.width), rows = static_cast<int>(bitmap.rows);
  const int left = (cell.Width() - width) / 2;
  const int top = std::min(baseline - face->glyph->bitmap_top, cell.Height() - 1 - rows);
  if (width > 0 && (left < 1 || left + width > cell.Width() - 1 || top < 1)) return false;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < width; ++x)
      if (bitmap.buffer[y * bitmap.pitch + x / 8] & (0x80 >> (x % 8)))
        PutPixel(cell, left + x, top + y, mark);
  return true;
}

std::optional<SheetImage> RenderFont(FT_Face face, const FontLook& look) {
  // Find the largest pixel size whose capitals have the wanted height and whose every glyph
  // fits its cell with a pixel to spare for the outline.
  const int baseline = 1 + look.capHeight + (look.height - look.capHeight - 2) / 4;
  for (int sizeX = look.width * 2; sizeX >= 4; --sizeX) {
    FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(sizeX),
                       static_cast<FT_UInt>(look.capHeight * 1000 / 729));
    std::vector<Bitmap> frames;
    bool fits = true;
    for (char c : kGlyphOrder) {
      Bitmap cell(look.width, look.height);
      if (!RenderGlyph(face, c, cell, baseline, kWhite)) {
        fits = false;
        break;
      }
      frames.push_back(std::move(cell));
    }
    if (!fits) continue;
    // Colour from the top of the capitals to the baseline, then outline in ink.
    for (Bitmap& cell : frames) {
      const int capTop = baseline - look.capHeight;
      for (int y = 0; y < cell.Height(); ++y) {
        const double t =
            std::clamp((y - capTop) / static_cast<double>(look.capHeight - 1), 0.0, 1.0);
        const uint8_t colour = Shade(
            look.ramp, static_cast<int>(std::lround(look.top + (look.bottom - look.top) * t)));
        Recolour(cell, 0, y, cell.Width(), 1, kWhite, colour);
      }
      Outline(cell, 0, 0, cell.Width(), cell.Height(), kInk);
    }
    return SheetOfFrames(frames);
  }
  return std::nullopt;
}

// A line of large text in the face's own spacing: filled from gold to orange, lit along its
// upper edges, outlined twice and cast on a black shadow.
std::optional<Bitmap> RenderBanner(FT_Face face, std::string_view text, int capHeight) {
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(capHeight * 1000 / 729));
  const int margin = 6, baseline = margin + capHeight;
  int width = 2 * margin;
  for (char c : text) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT) != 0) return std::nullopt;
    width += static_cast<int>(face->glyph->advance.x >> 6);
  }
  Bitmap b(width, capHeight + 2 * margin + 2);
  int pen = margin;
  for (char c : text) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
      return std::nullopt;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y)
      for (int x = 0; x < static_cast<int>(bitmap.width); ++x)
        if (bitmap.buffer[y * bitmap.pitch + x / 8] & (0x80 >> (x % 8)))
          PutPixel(b, pen + face->glyph->bitmap_left + x, baseline - face->glyph->bitmap_top + y,
                   kWhite);
    pen += static_cast<int>(face->glyph->advance.x >> 6);
  }
  const Bitmap shape = b;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      if (shape.Row(y)[x] == 0) continue;
      const double t = std::clamp((y - margin) / static_cast<double>(capHeight), 0.0, 1.0);
      uint8_t colour = t < 0.5 ? Shade(Ramp::Yellow, 15 - static_cast<int>(t * 6))
                               : Shade(Ramp::Orange, 14 - static_cast<int>((t - 0.5) * 8));
      if (GetPixel(shape, x, y - 1) == 0 || GetPixel(shape, x - 1, y) == 0) colour = kWhite;
      b.Row(y)[x] = colour;
    }
  Outline(b, 0, 0, b.Width(), b.Height(), Shade(Ramp::Brown, 2));
  Outline(b, 0, 0, b.Width(), b.Height(), kInk);
  Bitmap cast(b.Width() + 3, b.Height() + 3);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Row(y)[x] != 0) cast.Row(y + 3)[x + 3] = kBlack;
  Blit(b, cast, 0, 0);
  return cast;
}

}  // namespace

std::optional<GlyphFonts> MakeFonts(const std::filesystem::path& fontFolder) {
  FreeType freeType, logoType;
  if (!freeType.Open(fontFolder / "DejaVuSansMono-Bold.ttf") ||
      !logoType.Open(fontFolder / "DejaVuSans-Bold.ttf"))
    return std::nullopt;
  auto logo = RenderBanner(logoType.Face(), "Korvane 2", 46);
  auto logoSmall = RenderBanner(logoType.Face(), "Korvane 2", 26);
  if (!logo || !logoSmall) return std::nullopt;
  const auto make = [&](const FontLook& look) { return RenderFont(freeType.Face(), look); };
  const int small = 13, w = kSmallGlyphWidth, h = kSmallGlyphHeight;
  auto menuWhite = make({kMenuGlyphWidth, kMenuGlyphHeight, 17, Ramp::Grey, 15, 11});
  auto titleWhite = make({kTitleGlyphWidth, kTitleGlyphHeight, 23, Ramp::Grey, 15, 10});
  auto white = make({w, h, small, Ramp::Grey, 15, 12});
  auto green = make({w, h, small, Ramp::Green, 15, 11});
  auto red = make({w, h, small, Ramp::Red, 15, 11});
  auto yellow = make({w, h, small, Ramp::Yellow, 15, 12});
  auto cyan = make({w, h, small, Ramp::Cyan, 15, 11});
  auto label = make({9, 12, 8, Ramp::Grey, 15, 13});
  if (!menuWhite || !titleWhite || !white || !green || !red || !yellow || !cyan || !label)
    return std::nullopt;
  return GlyphFonts{*menuWhite, *titleWhite, *white, *green,           *red,
                    *yellow,    *cyan,       *label, std::move(*logo), std::move(*logoSmall)};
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
