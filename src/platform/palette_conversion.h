#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/changed_region.h"

namespace kv {

// One repaint's conversion: each palette index of the picture becomes its palette entry
// (0xRRGGBB) with opaqueBits set, a 32-bit pixel a display or a test can read.
void ConvertThroughPalette(const uint8_t* pixels, size_t count, const uint32_t* palette,
                           uint32_t opaqueBits, uint32_t* out);

// The rectangle rect of a picture pictureWidth pixels wide, each pixel through the palette (its
// entries already in the display's format) written as a zoom x zoom block of a 32-bit target.
// target is where the picture's top left pixel lands; pitch counts target pixels from one row
// to the next. One pass: each zoomed row is written once and copied to the rows below it.
void ConvertZoomed(const uint8_t* pixels, int pictureWidth, const PixelRect& rect,
                   const uint32_t* palette, int zoom, uint32_t* target, ptrdiff_t pitch);

}  // namespace kv
