/*
 * Turns palette indices into 32-bit pixels, either one to one or as zoomed blocks in a larger
 * target. Zooms 1 to 3 use a row template with a constant block width, any other a loop over a
 * variable one. No bounds are checked, so the palette must cover each index used and the output
 * must have room.
 */
#include "platform/palette_conversion.h"

#include <cstring>

namespace kv {

void ConvertThroughPalette(const uint8_t* pixels, size_t count, const uint32_t* palette,
                           uint32_t opaqueBits, uint32_t* out) {
  for (size_t i = 0; i < count; ++i) out[i] = opaqueBits | palette[pixels[i]];
}

namespace {

// One row at a fixed zoom, so that the compiler unrolls the block's columns.
template <int Zoom>
void ZoomRow(const uint8_t* from, int width, const uint32_t* palette, uint32_t* to) {
  for (int x = 0; x < width; ++x) {
    const uint32_t colour = palette[from[x]];
    for (int i = 0; i < Zoom; ++i) to[x * Zoom + i] = colour;
  }
}

void ZoomRowAny(const uint8_t* from, int width, const uint32_t* palette, int zoom, uint32_t* to) {
  for (int x = 0; x < width; ++x) {
    const uint32_t colour = palette[from[x]];
    for (int i = 0; i < zoom; ++i) *to++ = colour;
  }
}

}  // namespace

void ConvertZoomed(const uint8_t* pixels, int pictureWidth, const PixelRect& rect,
                   const uint32_t* palette, int zoom, uint32_t* target, ptrdiff_t pitch) {
  const size_t rowBytes = static_cast<size_t>(rect.width) * static_cast<size_t>(zoom) * 4;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const uint8_t* from = pixels + static_cast<ptrdiff_t>(y) * pictureWidth + rect.x;
    // The rectangle's offset moves the target too: at zoom 2, x 5 and y 3 start 10 pixels in and 6
    // pitches down.
    uint32_t* to =
        target + static_cast<ptrdiff_t>(y) * zoom * pitch + static_cast<ptrdiff_t>(rect.x) * zoom;
    switch (zoom) {
      case 1:
        ZoomRow<1>(from, rect.width, palette, to);
        break;
      case 2:
        ZoomRow<2>(from, rect.width, palette, to);
        break;
      case 3:
        ZoomRow<3>(from, rect.width, palette, to);
        break;
      default:
        ZoomRowAny(from, rect.width, palette, zoom, to);
        break;
    }
    // The block's first row is already written, so copying starts at 1, and zoom 1 copies nothing.
    for (int copy = 1; copy < zoom; ++copy) std::memcpy(to + copy * pitch, to, rowBytes);
  }
}

}  // namespace kv
