/*
 * Makes shapes whose pixels all start at 0, undrawn, and draws single pixels into their row-by-row
 * array.
 */
#include "tools/glyph_shapes/glyph_shapes.h"

#include <cstddef>

namespace kv::glyphs {

Shape::Shape(int w, int h)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}

void Shape::Set(int x, int y) {
  if (x >= 0 && y >= 0 && x < width && y < height)
    pixels[static_cast<std::size_t>(y) * width + x] = 1;
}

}  // namespace kv::glyphs
