#pragma once
#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"

namespace kv {

// The window's icon: a picture of palette indices where colour 0, transparent in every sprite,
// is transparent here too. Returns 0xAARRGGBB pixels, rows top to bottom.
std::vector<uint32_t> IconPixels(const Bitmap& picture);

}  // namespace kv
