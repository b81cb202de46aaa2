/*
 * Turns the glyph shapes into the text of the glyph file and back. The writer puts out a header, a
 * comment, the fonts, the banners and a closing `end`; the parser walks the same tables in the
 * same order and builds the lines it expects with the same helpers, so the two agree on the
 * format. The parser takes its lines from a cursor that drops comments, and stops at the first
 * line that does not fit.
 */
#include "tools/glyph_shapes/glyph_file.h"

#include <charconv>
#include <cstddef>
#include <vector>

#include "base/file_bytes.h"

namespace kv::glyphs {

namespace {

constexpr char kDrawn = '#';
constexpr char kEmpty = '.';

constexpr std::string_view kComment =
    "; The one-bit shapes of the game's fonts and of its name, rendered by FreeType from DejaVu\n"
    "; Sans Mono Bold and DejaVu Sans Bold (their licence: fonts/LICENSE). Made by\n"
    "; korvane2-fontgen (scripts/remake-fonts), not by hand. '#' is a drawn pixel.\n";

std::string FontLine(const FontCell& cell) {
  return "font " + std::string(cell.name) + " " + std::to_string(cell.width) + "x" +
         std::to_string(cell.height);
}

std::string GlyphLine(char c) { return std::string("glyph '") + c + "'"; }

// The closing space keeps the names apart: without it the prefix of `logo` would also match the
// line of `logo-small`.
std::string BannerPrefix(const BannerLook& look) {
  return "banner " + std::string(look.name) + " ";
}

void AppendRows(std::string& text, const Shape& shape) {
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) text += shape.At(x, y) ? kDrawn : kEmpty;
    text += '\n';
  }
}

// The file's lines one by one, comments left out, with the number of the last line given.
class Lines {
 public:
  // Keeps only a view, so the text must outlive this object.
  explicit Lines(std::string_view text) : rest_(text) {}

  // The next line, or nothing at the end of the text or on a last line without its newline.
  std::optional<std::string_view> Next() {
    while (true) {
      const std::size_t end = rest_.find('\n');
      if (end == std::string_view::npos) return std::nullopt;
      // Only the newline is cut off: a carriage return before it stays in the line and fails the
      // exact comparisons.
      const std::string_view line = rest_.substr(0, end);
      rest_.remove_prefix(end + 1);
      // Counted before the comment test, so that the number in a message is the line's place in
      // the whole text.
      ++number_;
      if (!line.starts_with(';')) return line;
    }
  }
  bool AtEnd() const { return rest_.empty(); }
  int Number() const { return number_; }

 private:
  std::string_view rest_;
  int number_ = 0;
};

class Parser {
 public:
  Parser(std::string_view text, std::string* error) : lines_(text), error_(error) {}

  std::optional<GlyphShapes> Parse() {
    GlyphShapes shapes;
    if (!Expect(kGlyphFileHeader)) return std::nullopt;
    for (std::size_t f = 0; f < kFontCells.size(); ++f) {
      const FontCell& cell = kFontCells[f];
      if (!Expect(FontLine(cell))) return std::nullopt;
      for (char c : kGlyphOrder) {
        if (!Expect(GlyphLine(c))) return std::nullopt;
        auto glyph = Rows(cell.width, cell.height);
        if (!glyph) return std::nullopt;
        // Pushed in the order of kGlyphOrder, so a glyph's index here is its character's index
        // there, which FormatGlyphFile counts on.
        shapes.fonts[f].push_back(std::move(*glyph));
      }
    }
    for (std::size_t b = 0; b < kBanners.size(); ++b) {
      auto banner = Banner(kBanners[b]);
      if (!banner) return std::nullopt;
      shapes.banners[b] = std::move(*banner);
    }
    if (!Expect("end")) return std::nullopt;
    if (!lines_.AtEnd()) return Fail("text after the end");
    return shapes;
  }

 private:
  // Gives back nullopt so that a caller can return the failure in one statement, whatever its
  // optional holds. The number is that of the last line read, so when the text has run out it is
  // the last complete line's.
  std::nullopt_t Fail(const std::string& what) {
    if (error_ != nullptr) *error_ = "line " + std::to_string(lines_.Number()) + ": " + what;
    return std::nullopt;
  }

  // `wanted` is not compared with the line; it only names what was due if the text has run out.
  std::optional<std::string_view> Line(std::string_view wanted) {
    auto line = lines_.Next();
    if (!line) Fail("the file ends where " + std::string(wanted) + " should be");
    return line;
  }

  bool Expect(std::string_view wanted) {
    const auto line = Line(wanted);
    if (!line) return false;
    if (*line == wanted) return true;
    Fail("\"" + std::string(line->substr(0, 40)) + "\" where \"" + std::string(wanted) +
         "\" should be");
    return false;
  }

  std::optional<Shape> Rows(int width, int height) {
    Shape shape(width, height);
    for (int y = 0; y < height; ++y) {
      const auto line = Line("a row of " + std::to_string(width) + " pixels");
      if (!line) return std::nullopt;
      if (line->size() != static_cast<std::size_t>(width))
        return Fail("a row of " + std::to_string(line->size()) + " pixels in a shape " +
                    std::to_string(width) + " wide");
      for (int x = 0; x < width; ++x) {
        const char c = (*line)[static_cast<std::size_t>(x)];
        if (c == kDrawn)
          shape.Set(x, y);
        else if (c != kEmpty)
          return Fail("a row holds something other than '#' and '.'");
      }
    }
    return shape;
  }

  // "banner <name> <width>x<height>": the width is the text's, the height the look's.
  std::optional<Shape> Banner(const BannerLook& look) {
    const std::string prefix = BannerPrefix(look);
    const std::string height = "x" + std::to_string(BannerHeight(look));
    const auto line = Line(prefix + "<width>" + height);
    if (!line) return std::nullopt;
    // The length test leaves at least one character between prefix and height, so the subtraction
    // below cannot wrap. For "banner logo 312x60" it compares 18 with 12 + 3, and the digits are
    // the 3 characters "312".
    if (!line->starts_with(prefix) || !line->ends_with(height) ||
        line->size() <= prefix.size() + height.size())
      return Fail("\"" + std::string(line->substr(0, 40)) + "\" where \"" + prefix + "<width>" +
                  height + "\" should be");
    const std::string_view digits =
        line->substr(prefix.size(), line->size() - prefix.size() - height.size());
    int width = 0;
    const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), width);
    // from_chars stops at the first character that is no digit, so without the test of `end` "31a"
    // would pass as 31. A minus sign is parsed and then refused by the lower bound. The upper
    // bound is tested before Rows allocates the shape.
    if (status != std::errc() || end != digits.data() + digits.size() || width < 1 ||
        width > kMaxBannerWidth)
      return Fail("the width of " + std::string(look.name) + " is not a number from 1 to " +
                  std::to_string(kMaxBannerWidth));
    return Rows(width, BannerHeight(look));
  }

  Lines lines_;
  std::string* error_;
};

}  // namespace

// Every font must hold a glyph for each character of kGlyphOrder, since the loop indexes them
// unchecked. The rows follow each shape's own size but the font line gives the cell's, so a glyph
// of another size makes a text that ParseGlyphFile refuses.
std::string FormatGlyphFile(const GlyphShapes& shapes) {
  std::string text = std::string(kGlyphFileHeader) + "\n" + std::string(kComment);
  for (std::size_t f = 0; f < kFontCells.size(); ++f) {
    text += FontLine(kFontCells[f]) + "\n";
    for (std::size_t g = 0; g < kGlyphOrder.size(); ++g) {
      text += GlyphLine(kGlyphOrder[g]) + "\n";
      AppendRows(text, shapes.fonts[f][g]);
    }
  }
  for (std::size_t b = 0; b < kBanners.size(); ++b) {
    const Shape& banner = shapes.banners[b];
    text += BannerPrefix(kBanners[b]) + std::to_string(banner.width) + "x" +
            std::to_string(banner.height) + "\n";
    AppendRows(text, banner);
  }
  return text + "end\n";
}

std::optional<GlyphShapes> ParseGlyphFile(std::string_view text, std::string* error) {
  return Parser(text, error).Parse();
}

std::optional<GlyphShapes> ReadGlyphFile(const std::filesystem::path& path, std::string* error) {
  std::string refusal;
  const auto bytes = ReadFileBytes(path, kMaxGlyphFileBytes, &refusal);
  if (!bytes) {
    if (error != nullptr) *error = path.string() + ": " + refusal;
    return std::nullopt;
  }
  // The reason goes to a local string first, because the path is put before it and the caller may
  // have passed no `error`.
  std::string why;
  auto shapes = ParseGlyphFile(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &why);
  if (!shapes && error != nullptr) *error = path.string() + ": " + why;
  return shapes;
}

}  // namespace kv::glyphs
