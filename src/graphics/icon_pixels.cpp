/*
 * Turns palette indices into 32-bit pixels for the window's icon.
 */
#include "graphics/icon_pixels.h"

#include "graphics/palette.h"

namespace kv {

std::vector<uint32_t> IconPixels(const Bitmap& picture) {
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(picture.Width()) * picture.Height());
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const uint8_t index = picture.Row(y)[x];
      // Palette entries carry no alpha, so 0xFF000000 makes them opaque; index 0 bypasses the
      // palette.
      pixels.push_back(index == 0 ? 0u : 0xFF000000u | kPalette[index]);
    }
  return pixels;
}

}  // namespace kv
