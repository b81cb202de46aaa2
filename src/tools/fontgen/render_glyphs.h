#pragma once
#include <filesystem>
#include <optional>

#include "tools/glyph_shapes/glyph_shapes.h"

namespace kv::fontgen {

// Renders every glyph shape through FreeType, hinted and one bit deep: the fonts from DejaVu
// Sans Mono Bold, the banners from DejaVu Sans Bold, both found in `fontFolder`. Nothing when a
// font file cannot be read or a font has no size at which every glyph fits its cell.
std::optional<glyphs::GlyphShapes> RenderGlyphShapes(const std::filesystem::path& fontFolder);

}  // namespace kv::fontgen
