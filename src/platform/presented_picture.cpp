#include "platform/presented_picture.h"

#include <algorithm>
#include <cstring>

namespace kv {

namespace {
// Unchanged picture columns that still leave two changes to be converted as one, from one row to
// the next (in a row, eight to fifteen): fewer cost less to convert than to keep apart.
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

// Whether the pixels at and after at, up to eight of them, differ.
bool EightDiffer(const uint8_t* a, const uint8_t* b, int at, int count) {
  if (count - at < 8) return std::memcmp(a + at, b + at, static_cast<size_t>(count - at)) != 0;
  uint64_t x = 0;
  uint64_t y = 0;
  std::memcpy(&x, a + at, 8);
  std::memcpy(&y, b + at, 8);
  return x != y;
}

// The end of the changes that begin at from: the column after the last change before eight
// columns that do not change (in steps of eight from from), or the row's end.
int EndOfChanges(const uint8_t* a, const uint8_t* b, int from, int count) {
  int next = from + 8;
  while (next < count && EightDiffer(a, b, next, count)) next += 8;
  int end = std::min(next, count);
  while (a[end - 1] == b[end - 1]) --end;
  return end;
}

bool Overlap(const PixelRect& group, int x0, int x1) {
  return x0 < group.x + group.width + kJoinSlack && x1 + kJoinSlack > group.x;
}

// into grows to the smallest rectangle that holds both.
void Unite(PixelRect& into, const PixelRect& other) {
  const int x0 = std::min(into.x, other.x);
  const int y0 = std::min(into.y, other.y);
  const int x1 = std::max(into.x + into.width, other.x + other.width);
  const int y1 = std::max(into.y + into.height, other.y + other.height);
  into = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

const std::vector<PixelRect>& PresentedPicture::Update(const uint8_t* pixels, int width, int height,
                                                       const Target& target) {
  shown_.clear();
  if (width <= 0 || height <= 0) return shown_;
  const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
  // A new scale leaves nothing of the display's pixels to keep either.
  const bool rescaled =
      scaler_.Width() != target.layout.width || scaler_.Height() != target.layout.height;
  const bool whole = !valid_ || rescaled || width != width_ || height != height_;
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
      scaler_.Convert(pixels, cut, palette_.data(), target.pixels, target.pitch);
    else
      ConvertChanged(pixels, width, cut, target);
    shown_.push_back(cut);
  }
  if (whole) {
    pixels_.assign(pixels, pixels + size);
    width_ = width;
    height_ = height;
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

// A rectangle of changed tiles is mostly unchanged pixels (a twinkling star marks a whole tile,
// and tiles side by side join): only the changes are converted, each row's clusters of changed
// pixels, gathered with the clusters right above them that they overlap (a moving figure). The
// rest of the rectangle still holds, in the display, what it showed before, so presenting the
// whole rectangle stays right.
void PresentedPicture::ConvertChanged(const uint8_t* pixels, int width, const PixelRect& rect,
                                      const Target& target) {
  const auto convert = [&](const PixelRect& group) {
    scaler_.Convert(pixels, group, palette_.data(), target.pixels, target.pitch);
  };
  open_.clear();
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const size_t at =
        static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(rect.x);
    const uint8_t* before = pixels_.data() + at;
    const uint8_t* after = pixels + at;
    continued_.clear();
    for (int x = FirstDifference(before, after, rect.width); x < rect.width;) {
      const int end = EndOfChanges(before, after, x, rect.width);
      const int x0 = rect.x + x;
      const int x1 = rect.x + end;
      PixelRect row{x0, y, x1 - x0, 1};
      // Groups of the row above that this cluster overlaps join it; so does the one it made
      // with an earlier cluster of this row.
      for (auto group = open_.begin(); group != open_.end();) {
        if (!Overlap(*group, x0, x1)) {
          ++group;
          continue;
        }
        Unite(row, *group);
        group = open_.erase(group);
      }
      if (!continued_.empty() && Overlap(continued_.back(), row.x, row.x + row.width)) {
        Unite(continued_.back(), row);
      } else {
        continued_.push_back(row);
      }
      x = end + FirstDifference(before + end, after + end, rect.width - end);
    }
    // What this row did not continue is complete.
    for (const PixelRect& group : open_) convert(group);
    open_.swap(continued_);
  }
  for (const PixelRect& group : open_) convert(group);
}

void PresentedPicture::Redraw(const Target& target) {
  if (!HasPicture()) return;
  scaler_.Prepare(width_, height_, target.layout.width, target.layout.height);
  const PixelRect all{0, 0, std::min(width_, target.layout.columns),
                      std::min(height_, target.layout.rows)};
  if (all.width > 0 && all.height > 0)
    scaler_.Convert(pixels_.data(), all, palette_.data(), target.pixels, target.pitch);
  valid_ = true;
}

}  // namespace kv
