#include "platform/presented_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/palette_conversion.h"

namespace kv {

const std::vector<PixelRect>& PresentedPicture::Update(const uint8_t* pixels, int width, int height,
                                                       const DisplayPalette& palette,
                                                       const Target& target) {
  shown_.clear();
  if (width <= 0 || height <= 0) return shown_;
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
  const bool whole = !valid_ || width != width_ || height != height_ || palette != palette_;
  std::vector<PixelRect> all;
  if (whole) all.push_back({0, 0, width, height});
  const std::vector<PixelRect>& changed =
      whole ? all : region_.Find(pixels_.data(), pixels, width, height);
  for (const PixelRect& rect : changed) {
    PixelRect cut = rect;
    cut.width = std::min(rect.x + rect.width, target.columns) - rect.x;
    cut.height = std::min(rect.y + rect.height, target.rows) - rect.y;
    if (cut.width <= 0 || cut.height <= 0) continue;
    ConvertZoomed(pixels, width, cut, palette.data(), target.zoom, target.pixels, target.pitch);
    shown_.push_back(cut);
  }
  if (whole) {
    pixels_.assign(pixels, pixels + size);
    width_ = width;
    height_ = height;
    palette_ = palette;
    valid_ = true;
  } else {
    for (const PixelRect& rect : changed)
      for (int y = rect.y; y < rect.y + rect.height; ++y) {
        const size_t at =
            static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(rect.x);
        std::memcpy(pixels_.data() + at, pixels + at, static_cast<size_t>(rect.width));
      }
  }
  return shown_;
}

void PresentedPicture::Redraw(const DisplayPalette& palette, const Target& target) {
  if (!HasPicture()) return;
  const PixelRect all{0, 0, std::min(width_, target.columns), std::min(height_, target.rows)};
  if (all.width > 0 && all.height > 0)
    ConvertZoomed(pixels_.data(), width_, all, palette.data(), target.zoom, target.pixels,
                  target.pitch);
  palette_ = palette;
  valid_ = true;
}

}  // namespace kv
