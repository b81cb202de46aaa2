/*
 * Draws label text into a Bitmap from a built-in table of 3 x 5 shapes. DrawTinyText walks the
 * text once, asks GlyphRows for the shape of each character and then moves one cell to the right,
 * whether or not there was a shape. TinyTextWidth uses the same cell step without looking at the
 * table, so the measured and the drawn width agree. Nothing is kept between calls.
 */
#include "tools/sprite/tiny_font.h"

#include <cctype>

namespace kv {

namespace {

// The shape is one string of 15 characters with no row separators. The five literals of an entry
// are joined by the compiler, so a row one character short would shift all the rows after it.
struct TinyGlyph {
  char Character;
  const char* Rows;  // five rows of three pixels, '#' set
};

// Letters are entered as capitals only, since GlyphRows searches for the upper-case form. An entry
// for a small letter would not be found.
constexpr TinyGlyph kGlyphs[] = {
    {'0',
     "###"
     "# #"
     "# #"
     "# #"
     "###"},
    {'1',
     " # "
     "## "
     " # "
     " # "
     "###"},
    {'2',
     "###"
     "  #"
     "###"
     "#  "
     "###"},
    {'3',
     "###"
     "  #"
     "###"
     "  #"
     "###"},
    {'4',
     "# #"
     "# #"
     "###"
     "  #"
     "  #"},
    {'5',
     "###"
     "#  "
     "###"
     "  #"
     "###"},
    {'6',
     "###"
     "#  "
     "###"
     "# #"
     "###"},
    {'7',
     "###"
     "  #"
     "  #"
     "  #"
     "  #"},
    {'8',
     "###"
     "# #"
     "###"
     "# #"
     "###"},
    {'9',
     "###"
     "# #"
     "###"
     "  #"
     "###"},
    {'A',
     " # "
     "# #"
     "###"
     "# #"
     "# #"},
    {'B',
     "## "
     "# #"
     "## "
     "# #"
     "## "},
    {'C',
     " ##"
     "#  "
     "#  "
     "#  "
     " ##"},
    {'D',
     "## "
     "# #"
     "# #"
     "# #"
     "## "},
    {'E',
     "###"
     "#  "
     "## "
     "#  "
     "###"},
    {'F',
     "###"
     "#  "
     "## "
     "#  "
     "#  "},
    {'G',
     " ##"
     "#  "
     "# #"
     "# #"
     " ##"},
    {'H',
     "# #"
     "# #"
     "###"
     "# #"
     "# #"},
    {'I',
     "###"
     " # "
     " # "
     " # "
     "###"},
    {'J',
     "  #"
     "  #"
     "  #"
     "# #"
     " # "},
    {'K',
     "# #"
     "# #"
     "## "
     "# #"
     "# #"},
    {'L',
     "#  "
     "#  "
     "#  "
     "#  "
     "###"},
    {'M',
     "# #"
     "###"
     "###"
     "# #"
     "# #"},
    {'N',
     "## "
     "# #"
     "# #"
     "# #"
     "# #"},
    {'O',
     " # "
     "# #"
     "# #"
     "# #"
     " # "},
    {'P',
     "## "
     "# #"
     "## "
     "#  "
     "#  "},
    {'Q',
     " # "
     "# #"
     "# #"
     "## "
     " ##"},
    {'R',
     "## "
     "# #"
     "## "
     "# #"
     "# #"},
    {'S',
     " ##"
     "#  "
     " # "
     "  #"
     "## "},
    {'T',
     "###"
     " # "
     " # "
     " # "
     " # "},
    {'U',
     "# #"
     "# #"
     "# #"
     "# #"
     "###"},
    {'V',
     "# #"
     "# #"
     "# #"
     "# #"
     " # "},
    {'W',
     "# #"
     "# #"
     "###"
     "###"
     "# #"},
    {'X',
     "# #"
     "# #"
     " # "
     "# #"
     "# #"},
    {'Y',
     "# #"
     "# #"
     " # "
     " # "
     " # "},
    {'Z',
     "###"
     "  #"
     " # "
     "#  "
     "###"},
    {'.',
     "   "
     "   "
     "   "
     "   "
     " # "},
    {',',
     "   "
     "   "
     "   "
     " # "
     "#  "},
    {'_',
     "   "
     "   "
     "   "
     "   "
     "###"},
    {'-',
     "   "
     "   "
     "###"
     "   "
     "   "},
    {'(',
     "  #"
     " # "
     " # "
     " # "
     "  #"},
    {')',
     "#  "
     " # "
     " # "
     " # "
     "#  "},
    {':',
     "   "
     " # "
     "   "
     " # "
     "   "},
    {'/',
     "  #"
     "  #"
     " # "
     "#  "
     "#  "},
};

// The cast to unsigned char is needed because std::toupper is undefined for negative values other
// than EOF, and a plain char may be negative.
const char* GlyphRows(char character) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  for (const TinyGlyph& glyph : kGlyphs)
    if (glyph.Character == upper) return glyph.Rows;
  // Null tells DrawTinyText to leave the cell blank, as for a space.
  return nullptr;
}

}  // namespace

// The gap after the last glyph counts too: three characters at scale 2 give 3 * 4 * 2 = 24 pixels,
// the last two of them blank.
int TinyTextWidth(std::string_view text, int scale) {
  return static_cast<int>(text.size()) * (kTinyGlyphWidth + 1) * scale;
}

// Only '#' pixels are written, so the background stays visible in the rest of the cell. At scale 2
// the font pixel in row 1, column 2 fills x + 4 to x + 5 and y + 2 to y + 3.
void DrawTinyText(Bitmap& target, int x, int y, std::string_view text, int scale, uint8_t colour) {
  for (char character : text) {
    if (const char* rows = GlyphRows(character)) {
      for (int row = 0; row < kTinyGlyphHeight; ++row)
        for (int column = 0; column < kTinyGlyphWidth; ++column)
          if (rows[row * kTinyGlyphWidth + column] == '#')
            for (int dy = 0; dy < scale; ++dy)
              for (int dx = 0; dx < scale; ++dx)
                PutPixel(target, x + column * scale + dx, y + row * scale + dy, colour);
    }
    // Outside the if, so that a character without a shape still takes up its cell.
    x += (kTinyGlyphWidth + 1) * scale;
  }
}

}  // namespace kv
