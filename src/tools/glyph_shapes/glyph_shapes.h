#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kv::glyphs {

// The one-bit shapes the game's fonts and its name are coloured from. They were rendered once
// by FreeType from DejaVu Sans Mono Bold and DejaVu Sans Bold (korvane2-fontgen) and are kept
// as our own data (fonts/glyphs.txt), so that the pictures built from them are the same bytes
// on every machine and building the game needs no font library.

// The characters of a font's frames in order: the glyph map, then a dash that stands for every
// other byte (the other byte a player is likely to meet is the sign of a negative number).
inline constexpr std::string_view kGlyphOrder = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,@_*-";

// A font's glyph frame and the height of its capitals, in pixels.
struct FontCell {
  std::string_view name;
  int width, height;
  int capHeight;
};

// Small fonts advance 15 pixels (the best-players table's marks are placed for that), the menu
// font 20 and the title font 26; the label font is the tiny one of key caps and plates.
inline constexpr FontCell kMenuCell{"menu", 19, 24, 17};
inline constexpr FontCell kTitleCell{"title", 25, 32, 23};
inline constexpr FontCell kSmallCell{"small", 14, 18, 13};
inline constexpr FontCell kLabelCell{"label", 9, 12, 8};
inline constexpr std::array<FontCell, 4> kFontCells{kMenuCell, kTitleCell, kSmallCell, kLabelCell};

// The row a glyph stands on: a quarter of the room below the capitals, the outline's pixel
// kept free above them.
constexpr int Baseline(const FontCell& cell) {
  return 1 + cell.capHeight + (cell.height - cell.capHeight - 2) / 4;
}

// The game's name as one line of large text in the logo face's own spacing, at two sizes.
struct BannerLook {
  std::string_view name;
  int capHeight;
};
inline constexpr std::string_view kBannerText = "Korvane 2";
inline constexpr int kBannerMargin = 6;  // room round the text for the outlines
inline constexpr BannerLook kLogo{"logo", 46};
inline constexpr BannerLook kSmallLogo{"logo-small", 26};
inline constexpr std::array<BannerLook, 2> kBanners{kLogo, kSmallLogo};
constexpr int BannerBaseline(const BannerLook& look) { return kBannerMargin + look.capHeight; }
constexpr int BannerHeight(const BannerLook& look) {
  return look.capHeight + 2 * kBannerMargin + 2;
}
// A banner is as wide as its text's advances; far wider would not be our name.
inline constexpr int kMaxBannerWidth = 1024;

// A one-bit picture, row 0 at the top: 1 where the glyph is drawn.
struct Shape {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;

  Shape() = default;
  Shape(int w, int h);
  bool At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] != 0; }
  // Sets a pixel; one outside the picture is left out.
  void Set(int x, int y);
  bool operator==(const Shape&) const = default;
};

// Every shape, fonts in the order of kFontCells (kGlyphOrder.size() glyphs each, each of its
// cell's size), banners in the order of kBanners (each of its height).
struct GlyphShapes {
  std::array<std::vector<Shape>, kFontCells.size()> fonts;
  std::array<Shape, kBanners.size()> banners;
  bool operator==(const GlyphShapes&) const = default;
};

// Where a font or a banner is kept in GlyphShapes; a name of neither does not compile.
consteval std::size_t FontIndex(const FontCell& cell) {
  for (std::size_t i = 0; i < kFontCells.size(); ++i)
    if (kFontCells[i].name == cell.name) return i;
  throw "not one of kFontCells";
}
consteval std::size_t BannerIndex(const BannerLook& look) {
  for (std::size_t i = 0; i < kBanners.size(); ++i)
    if (kBanners[i].name == look.name) return i;
  throw "not one of kBanners";
}

}  // namespace kv::glyphs
