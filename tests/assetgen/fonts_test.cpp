// The seven fonts: every glyph of the glyph map is there and drawn, the table fonts advance
// 15 pixels a character as the best-players marks assume, the menu and title fonts are larger.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "assetgen/built_data.h"
#include "graphics/bitmap_font.h"

namespace kv {
namespace {

using testing::BuiltAssets;

struct FontCase {
  const char* name;
  BitmapFont AssetCatalogue::*font;
  bool table;  // a small font of the tables: advance exactly 15
};

constexpr FontCase kFonts[] = {
    {"FNT6SWB", &AssetCatalogue::fnt6SWB, true},    {"FNT6SYB", &AssetCatalogue::fnt6SYB, true},
    {"FNT6SCB", &AssetCatalogue::fnt6SCB, true},    {"FNT6SRB", &AssetCatalogue::fnt6SRB, true},
    {"FNT6SGB", &AssetCatalogue::fnt6SGB, true},    {"FNT6MWB", &AssetCatalogue::fnt6MWB, false},
    {"FNT6SWBB", &AssetCatalogue::fnt6SWBB, false},
};

// The glyph drawn for one character, as its pixels.
std::vector<uint8_t> Glyph(const BitmapFont& font, char c) {
  BitmapFont copy = font;
  Bitmap target(copy.Glyphs.FrameWidth + 1, copy.Glyphs.FrameHeight);
  DrawText(copy, 0, 0, std::string(1, c), target);
  return {target.Pixels(), target.Pixels() + target.Width() * target.Height()};
}

bool Blank(const std::vector<uint8_t>& pixels) {
  for (uint8_t p : pixels)
    if (p != 0) return false;
  return true;
}

void PrintTo(const FontCase& font, std::ostream* out) { *out << font.name; }

class Font : public ::testing::TestWithParam<FontCase> {};

TEST_P(Font, AdvancesAsItsTextsAssume) {
  BitmapFont font = BuiltAssets().*GetParam().font;
  Bitmap target(kScreenWidth, kScreenHeight);
  DrawText(font, 10, 10, "Level 5", target);
  const int advance = font.LastWidth / 7;
  if (GetParam().table) {
    EXPECT_EQ(advance, 15);
    // A 30-character table row centred on 320 spans x 95 to 544.
    DrawTextCentred(font, 320, 100, std::string(30, 'W'), target);
    EXPECT_EQ(font.LastX, 95);
    EXPECT_EQ(font.LastX + font.LastWidth - 1, 544);
  } else {
    const BitmapFont& small = BuiltAssets().fnt6SWB;
    EXPECT_GT(advance, 15);
    EXPECT_GT(font.Glyphs.FrameHeight, small.Glyphs.FrameHeight);
  }
}

TEST_P(Font, EveryCharacterOfTheMapHasItsOwnGlyph) {
  const BitmapFont& font = BuiltAssets().*GetParam().font;
  EXPECT_EQ(font.Glyphs.FrameCount, 43);  // the map's 42 and one for every other byte
  const std::string map = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,@_*";
  std::set<std::vector<uint8_t>> seen;
  for (char c : map) {
    const auto glyph = Glyph(font, c);
    EXPECT_FALSE(Blank(glyph)) << GetParam().name << " '" << c << "'";
    EXPECT_TRUE(seen.insert(glyph).second) << GetParam().name << " '" << c << "' repeats";
    EXPECT_EQ(glyph, Glyph(font, static_cast<char>(std::tolower(c)))) << c;
  }
  EXPECT_TRUE(Blank(Glyph(font, ' '))) << GetParam().name;
  const auto other = Glyph(font, '!');
  EXPECT_FALSE(Blank(other)) << GetParam().name;
  EXPECT_TRUE(seen.insert(other).second) << GetParam().name << " other bytes";
}

INSTANTIATE_TEST_SUITE_P(BuiltData, Font, ::testing::ValuesIn(kFonts),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kv
