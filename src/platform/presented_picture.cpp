#include "platform/presented_picture.h"

#include <algorithm>
#include <cstring>

namespace kv {

const std::vector<PixelRect>& PresentedPicture::Update(const uint8_t* pixels, int width, int height,
                                                       const DisplayPalette& palette,
                                                       const Target& target) {
  shown_.clear();
  if (width <= 0 || height <= 0) return shown_;
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
  // A new scale leaves nothing of the display's pixels to keep either.
  const bool rescaled =
      scaler_.Width() != target.layout.width || scaler_.Height() != target.layout.height;
  const bool whole =
      !valid_ || rescaled || width != width_ || height != height_ || palette != palette_;
  scaler_.Prepare(width, height, target.layout.width, target.layout.height);
  std::vector<PixelRect> all;
  if (whole) all.push_back({0, 0, width, height});
  const std::vector<PixelRect>& changed =
      whole ? all : region_.Find(pixels_.data(), pixels, width, height);
  for (const PixelRect& rect : changed) {
    PixelRect cut = rect;
    cut.width = std::min(rect.x + rect.width, target.layout.columns) - rect.x;
    cut.height = std::min(rect.y + rect.height, target.layout.rows) - rect.y;
    if (cut.width <= 0 || cut.height <= 0) continue;
    scaler_.Convert(pixels, cut, palette.data(), target.pixels, target.pitch);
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
  scaler_.Prepare(width_, height_, target.layout.width, target.layout.height);
  const PixelRect all{0, 0, std::min(width_, target.layout.columns),
                      std::min(height_, target.layout.rows)};
  if (all.width > 0 && all.height > 0)
    scaler_.Convert(pixels_.data(), all, palette.data(), target.pixels, target.pitch);
  palette_ = palette;
  valid_ = true;
}

}  // namespace kv
