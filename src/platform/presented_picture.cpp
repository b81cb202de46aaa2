#include "platform/presented_picture.h"

#include <algorithm>
#include <cstring>

namespace kv {

namespace {
// Picture columns between two rows' changes that still let them be converted as one.
constexpr int kJoinSlack = 8;

// Where two rows of count pixels first differ (count when they do not), eight at a time.
int FirstDifference(const uint8_t* a, const uint8_t* b, int count) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t x = 0;
    uint64_t y = 0;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) break;
  }
  while (i < count && a[i] == b[i]) ++i;
  return i;
}

// Where two rows of count pixels that differ somewhere last differ, eight at a time.
int LastDifference(const uint8_t* a, const uint8_t* b, int count) {
  int end = count;
  for (; end >= 8; end -= 8) {
    uint64_t x = 0;
    uint64_t y = 0;
    std::memcpy(&x, a + end - 8, 8);
    std::memcpy(&y, b + end - 8, 8);
    if (x != y) break;
  }
  while (a[end - 1] == b[end - 1]) --end;
  return end - 1;
}
}  // namespace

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
    if (whole)
      scaler_.Convert(pixels, cut, palette.data(), target.pixels, target.pitch);
    else
      ConvertChanged(pixels, width, cut, palette, target);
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

// A rectangle of changed tiles is mostly unchanged pixels (a twinkling star marks a whole
// tile): only the rows that changed are converted, each group of neighbouring changed rows
// between its leftmost and rightmost change. The rest of the rectangle still holds, in the
// display, what it showed before, so presenting the whole rectangle stays right.
void PresentedPicture::ConvertChanged(const uint8_t* pixels, int width, const PixelRect& rect,
                                      const DisplayPalette& palette, const Target& target) {
  PixelRect group;  // the changed rows gathered so far, none while height is 0
  const auto flush = [&] {
    if (group.height > 0)
      scaler_.Convert(pixels, group, palette.data(), target.pixels, target.pitch);
    group = {};
  };
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const size_t at =
        static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(rect.x);
    const uint8_t* before = pixels_.data() + at;
    const uint8_t* after = pixels + at;
    const int left = FirstDifference(before, after, rect.width);
    if (left == rect.width) {
      flush();
      continue;
    }
    const int right = LastDifference(before, after, rect.width);
    const int x0 = rect.x + left;
    const int x1 = rect.x + right + 1;
    // A row joins the group above it when their changes lie over each other (a moving
    // figure); scattered changes (stars) stay apart rather than spanning the rectangle.
    const bool overlaps =
        group.height > 0 && x0 < group.x + group.width + kJoinSlack && x1 + kJoinSlack > group.x;
    if (!overlaps) {
      flush();
      group = {x0, y, x1 - x0, 1};
      continue;
    }
    const int from = std::min(group.x, x0);
    group.width = std::max(group.x + group.width, x1) - from;
    group.x = from;
    ++group.height;
  }
  flush();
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
