#pragma once
#include <cstddef>
#include <cstdint>

namespace kv {

// One repaint's conversion: each palette index of the picture becomes its palette entry
// (0xRRGGBB) with opaqueBits set, a 32-bit pixel a display or a test can read.
void ConvertThroughPalette(const uint8_t* pixels, size_t count, const uint32_t* palette,
                           uint32_t opaqueBits, uint32_t* out);

}  // namespace kv
