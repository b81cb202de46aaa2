#include "platform/palette_conversion.h"

namespace kv {

void ConvertThroughPalette(const uint8_t* pixels, size_t count, const uint32_t* palette,
                           uint32_t opaqueBits, uint32_t* out) {
  for (size_t i = 0; i < count; ++i) out[i] = opaqueBits | palette[pixels[i]];
}

}  // namespace kv
