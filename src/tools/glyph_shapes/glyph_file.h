#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tools/glyph_shapes/glyph_shapes.h"

namespace kv::glyphs {

// The glyph file (fonts/glyphs.txt) is text, one pixel a character ('#' drawn, '.' empty), so
// that a change to a glyph shows in a diff:
//   korvane2 glyphs 1
//   ; comment lines, anywhere
//   font menu 19x24           each font of kFontCells in order, with its cell
//   glyph 'A'                 each character of kGlyphOrder in order, then its rows
//   ...................
//   banner logo 312x60        each banner of kBanners in order, with its size, then its rows
//   end
inline constexpr std::string_view kGlyphFileHeader = "korvane2 glyphs 1";
// Far more than the shapes take (about 100 KB): a larger file is not ours.
inline constexpr uint64_t kMaxGlyphFileBytes = 1 << 20;

// The file's text for these shapes, the same bytes for the same shapes.
std::string FormatGlyphFile(const GlyphShapes& shapes);

// The shapes of a glyph file's text. Nothing, and in `error` the line and what is wrong with it,
// unless the text holds exactly the fonts and banners above, every row of its shape's width.
std::optional<GlyphShapes> ParseGlyphFile(std::string_view text, std::string* error);

// Reads and parses a glyph file; `error` names the file and what is wrong with it.
std::optional<GlyphShapes> ReadGlyphFile(const std::filesystem::path& path, std::string* error);

}  // namespace kv::glyphs
