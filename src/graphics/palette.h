#pragma once
#include <array>
#include <cstdint>

namespace kv {

// The fixed 256-colour palette of every picture (0xRRGGBB). Colour 0 is a very dark green,
// the transparent colour of sprites and the colour that shadows write.
extern const std::array<uint32_t, 256> kPalette;

}  // namespace kv
