// The glyph file the asset builder colours the fonts from: the committed file is whole and as
// its writer lays it out, its shapes leave room for the outline, and a damaged file is refused
// with the line at fault, before any row is read past its end.
#include "tools/glyph_shapes/glyph_file.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/file_text.h"
#include "support/temp_folder.h"

namespace kv::glyphs {
namespace {

// The file is read on the first call and kept for the rest of the run. Tests share this text by
// reference, so those that damage it work on a copy.
const std::string& CommittedText() {
  static const std::string text = testing::ReadAll(KV_GLYPH_FILE);
  return text;
}

// Only text closed by a newline counts as a line: "a\nb" gives just "a". A file without its final
// newline therefore cannot be tested through this function and JoinLines, which would drop the
// unfinished line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Ends the last line with a newline too, so it undoes SplitLines for text that ended in one.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The index of the first line equal to `line`; the damage cases are placed by these.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return i;
  // This failure does not stop the test. The caller goes on with index 0, and the message tells
  // which heading was not found.
  ADD_FAILURE() << "no line \"" << line << "\"";
  return 0;
}

// Parsing alone would accept harmless differences in layout. Formatting the parsed shapes again
// and comparing the whole text does not: a comment line added by hand would parse, but be gone
// from the formatted text.
TEST(GlyphFile, TheCommittedFileIsWholeAndLaidOutAsItsWriterWritesIt) {
  std::string error;
  const auto shapes = ParseGlyphFile(CommittedText(), &error);
  ASSERT_TRUE(shapes.has_value()) << error;
  EXPECT_EQ(FormatGlyphFile(*shapes), CommittedText());
}

// An outline needs a free pixel around the shape, so the outermost ring of each cell has to stay
// empty. Index f pairs a font with its cell, and index g pairs a shape with its character in
// kGlyphOrder, so both orders matter here.
TEST(GlyphFile, EveryGlyphButTheSpaceIsDrawnInsideItsCellsBorder) {
  const auto shapes = ParseGlyphFile(CommittedText(), nullptr);
  ASSERT_TRUE(shapes.has_value());
  for (std::size_t f = 0; f < kFontCells.size(); ++f) {
    const FontCell& cell = kFontCells[f];
    ASSERT_EQ(shapes->fonts[f].size(), kGlyphOrder.size());
    for (std::size_t g = 0; g < kGlyphOrder.size(); ++g) {
      const Shape& glyph = shapes->fonts[f][g];
      int drawn = 0, onBorder = 0;
      for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x) {
          if (!glyph.At(x, y)) continue;
          ++drawn;
          if (x == 0 || y == 0 || x == cell.width - 1 || y == cell.height - 1) ++onBorder;
        }
      // Works both ways: the space must have no pixel, and any other glyph must have at least one.
      EXPECT_EQ(drawn == 0, kGlyphOrder[g] == ' ') << cell.name << " '" << kGlyphOrder[g] << "'";
      EXPECT_EQ(onBorder, 0) << cell.name << " '" << kGlyphOrder[g] << "'";
    }
  }
  // The smaller logo is the same name at a smaller size.
  const Shape& logo = shapes->banners[BannerIndex(kLogo)];
  const Shape& smallLogo = shapes->banners[BannerIndex(kSmallLogo)];
  EXPECT_GT(logo.width, smallLogo.width);
}

TEST(GlyphFile, CommentLinesAreLeftOut) {
  std::vector<std::string> lines = SplitLines(CommittedText());
  // The note goes directly before a glyph's heading, so it stands after the last row of 'A' and
  // not among its rows.
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(IndexOf(lines, "glyph 'B'")),
               "; a note between two glyphs");
  const auto shapes = ParseGlyphFile(JoinLines(lines), nullptr);
  ASSERT_TRUE(shapes.has_value());
  // The right side is an optional, so this also fails if the untouched file does not parse.
  EXPECT_EQ(*shapes, ParseGlyphFile(CommittedText(), nullptr));
}

// One way of damaging the file: changes its lines and gives the number of the line at fault.
struct Damage {
  // Becomes the last part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::function<std::size_t(std::vector<std::string>&)> apply;
};

// Makes gtest print the case's name instead of the bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const Damage kDamages[] = {
    {"OtherVersion",
     [](auto& lines) {
       lines[0] = "korvane2 glyphs 2";
       return std::size_t{1};
     }},
    {"RowOnePixelShort",
     [](auto& lines) {
       // IndexOf finds the first match, which lies in the first font of the file. The glyph's
       // first row follows its heading directly.
       const std::size_t row = IndexOf(lines, "glyph 'A'") + 1;
       lines[row].pop_back();
       return row + 1;
     }},
    {"RowOnePixelLong",
     [](auto& lines) {
       const std::size_t row = IndexOf(lines, "glyph 'Q'") + 3;
       lines[row] += ".";
       return row + 1;
     }},
    {"StrayCharacterInARow",
     [](auto& lines) {
       const std::size_t row = IndexOf(lines, "glyph '7'") + 5;
       // Replacing a character keeps the row's length right, so only the character itself can be
       // at fault.
       lines[row][2] = 'x';
       return row + 1;
     }},
    {"GlyphsOutOfOrder",
     [](auto& lines) {
       const std::size_t at = IndexOf(lines, "glyph 'C'");
       // The heading is wrong by its position alone, so the fault is expected here and not at the
       // real 'D' further down.
       lines[at] = "glyph 'D'";
       return at + 1;
     }},
    {"AGlyphRowMissing",
     [](auto& lines) {
       const std::size_t at = IndexOf(lines, "glyph 'K'");
       // Removes the first row of 'K'. With a cell height h, the h - 1 rows left fill indexes at +
       // 1 to at + h - 1, the next heading sits at index at + h, and its line number is at + h +
       // 1.
       lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at) + 1);
       return at + 1 + kMenuCell.height;  // the next glyph's name is taken for a row
     }},
    {"ACellOfAnotherSize",
     [](auto& lines) {
       const std::size_t at = IndexOf(lines, "font title 25x32");
       lines[at] = "font title 26x32";
       return at + 1;
     }},
    {"ABannerOfAnotherHeight",
     [](auto& lines) {
       // Steps over the whole label font to the first banner heading: one line for the font's
       // heading, then 43 glyphs of 13 lines, a name and 12 rows each. A change to the glyph count
       // or the label cell must be carried into this sum, here and in the next two cases.
       const std::size_t at = IndexOf(lines, "font label 9x12") + 1 + 43 * 13;
       // Keeps the name and width as they are, so the height is the only thing wrong.
       lines[at] = lines[at].substr(0, lines[at].find('x')) + "x61";
       return at + 1;
     }},
    {"ABannerWiderThanAnyName",
     [](auto& lines) {
       const std::size_t at = IndexOf(lines, "font label 9x12") + 1 + 43 * 13;
       // The width still fits a signed 32-bit integer, so it has to be refused for its size and
       // not because the number overflows. The fault belongs to the heading, before a row is
       // measured against that width.
       lines[at] = "banner logo 2000000000x60";
       return at + 1;
     }},
    {"ABannerWidthThatIsNoNumber",
     [](auto& lines) {
       const std::size_t at = IndexOf(lines, "font label 9x12") + 1 + 43 * 13;
       lines[at] = "banner logo -5x60";
       return at + 1;
     }},
    {"CutInAGlyph",
     [](auto& lines) {
       const std::size_t at = IndexOf(lines, "glyph 'M'") + 4;
       // Keeps indexes 0 to at - 1, which leaves the heading of 'M' and three rows. The last line
       // still present has the number at, so a file that stops early is blamed on its last line.
       lines.resize(at);
       return at;
     }},
    {"NoEnd",
     [](auto& lines) {
       lines.pop_back();
       // Taken after the removal, so it is the number of the line that is now last.
       return lines.size();
     }},
    {"TextAfterTheEnd",
     [](auto& lines) {
       lines.push_back("more");
       return lines.size() - 1;
     }},
};

class DamagedGlyphFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedGlyphFile, IsRefusedNamingTheLineAtFault) {
  std::vector<std::string> lines = SplitLines(CommittedText());
  // Stops here if the committed file was not read properly, since the damage cases index into the
  // lines without checking.
  ASSERT_GT(lines.size(), 1000u);
  // Changes the lines in place, so it has to run before they are joined below.
  const std::size_t line = GetParam().apply(lines);
  std::string error;
  EXPECT_FALSE(ParseGlyphFile(JoinLines(lines), &error).has_value());
  EXPECT_TRUE(error.starts_with("line " + std::to_string(line) + ": ")) << error;
}

INSTANTIATE_TEST_SUITE_P(GlyphFile, DamagedGlyphFile, ::testing::ValuesIn(kDamages),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(GlyphFile, ALastLineWithoutItsNewlineIsRefused) {
  std::string text = CommittedText();
  text.pop_back();
  std::string error;
  EXPECT_FALSE(ParseGlyphFile(text, &error).has_value());
  EXPECT_NE(error.find("the file ends where end should be"), std::string::npos) << error;
  EXPECT_FALSE(ParseGlyphFile("", &error).has_value());
  EXPECT_EQ(error.rfind("line 0: ", 0), 0u) << error;
}

TEST(GlyphFile, ReadingNamesTheFileAndRefusesOneTooLargeToBeOurs) {
  const testing::TempFolder folder;
  std::string error;
  EXPECT_FALSE(ReadGlyphFile(folder.Path() / "missing.txt", &error).has_value());
  EXPECT_NE(error.find("missing.txt: "), std::string::npos) << error;

  std::vector<uint8_t> huge(CommittedText().begin(), CommittedText().end());
  // One byte over the limit, the smallest size that must be refused.
  huge.resize(kMaxGlyphFileBytes + 1, '\n');
  EXPECT_FALSE(ReadGlyphFile(folder.Write("huge.txt", huge), &error).has_value());
  EXPECT_NE(error.find("huge.txt: "), std::string::npos) << error;

  const std::vector<uint8_t> whole(CommittedText().begin(), CommittedText().end());
  const auto read = ReadGlyphFile(folder.Write("glyphs.txt", whole), &error);
  // A failed read is an empty optional and compares unequal to the parsed text, so the error
  // printed here tells why.
  EXPECT_EQ(read, ParseGlyphFile(CommittedText(), nullptr)) << error;
}

}  // namespace
}  // namespace kv::glyphs
