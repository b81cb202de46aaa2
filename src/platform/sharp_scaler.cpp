#include "platform/sharp_scaler.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/palette_conversion.h"
#include "platform/picture_layout.h"

namespace kv {

namespace {

// c and d mixed, d weighing weight out of 256, each 8-bit channel on its own (two channels at a
// time, 16 bits apart, so that no sum spills into its neighbour).
inline uint32_t Mix(uint32_t c, uint32_t d, int weight) {
  const auto w = static_cast<uint32_t>(weight);
  const uint32_t keep = 256 - w;
  const uint32_t evens = (((c & 0xFF00FFu) * keep + (d & 0xFF00FFu) * w + 0x800080u) >> 8);
  const uint32_t odds = (((c >> 8) & 0xFF00FFu) * keep + ((d >> 8) & 0xFF00FFu) * w + 0x800080u);
  return (evens & 0xFF00FFu) | (odds & 0xFF00FF00u);
}

// The rows a and b mixed into out, b weighing weight out of 256: the same sums as Mix, byte by
// byte in 16 bits (each fits: 255 x 256 + 128 < 65536), which the compiler turns into vector
// code.
void MixRows(const uint32_t* a, const uint32_t* b, int weight, uint32_t* out, int count) {
  const auto* upper = reinterpret_cast<const uint8_t*>(a);
  const auto* lower = reinterpret_cast<const uint8_t*>(b);
  auto* mixed = reinterpret_cast<uint8_t*>(out);
  const auto w = static_cast<uint16_t>(weight);
  const auto keep = static_cast<uint16_t>(256 - weight);
  const size_t bytes = static_cast<size_t>(count) * sizeof(uint32_t);
  for (size_t i = 0; i < bytes; ++i)
    mixed[i] =
        static_cast<uint8_t>(static_cast<uint16_t>(upper[i] * keep + lower[i] * w + 128) >> 8);
}

}  // namespace

// Seen from the picture enlarged by k, the middle of display pixel x lies at
// u = (x + 1/2) k pictureSize / size of its pixels. Linear filtering mixes the enlarged pixels
// j and j + 1 around it, where u - 1/2 = j + f, the second weighing f; they belong to two
// different picture pixels only where j is the last enlarged pixel of one. All in integers:
// u - 1/2 = ((2x + 1) k pictureSize - size) / (2 size).
void SharpScaler::Axis::Prepare(int pictureSize, int size) {
  const long long k = std::max(1, (size + pictureSize - 1) / pictureSize);
  const long long enlarged = k * pictureSize;
  taps.assign(static_cast<size_t>(size), Tap{});
  first.assign(static_cast<size_t>(pictureSize), size);
  last.assign(static_cast<size_t>(pictureSize), -1);
  const long long den = 2LL * size;
  for (int x = 0; x < size; ++x) {
    const long long num = (2LL * x + 1) * enlarged - size;
    long long j = FloorDiv(num, den);
    long long rest = num - j * den;
    if (j < 0) j = 0, rest = 0;  // before the first pixel's centre: the edge pixel alone
    if (j >= enlarged - 1) j = enlarged - 1, rest = 0;
    Tap tap{static_cast<int>(j / k), 0};
    if ((j + 1) % k == 0 && rest > 0) {
      tap.weight = static_cast<int>((rest * 256 * 2 + den) / (den * 2));
      if (tap.weight >= 256) tap = {tap.from + 1, 0};
    }
    taps[static_cast<size_t>(x)] = tap;
    const int reach = tap.weight > 0 ? tap.from + 1 : tap.from;
    for (int i = tap.from; i <= reach; ++i) {
      first[static_cast<size_t>(i)] = std::min(first[static_cast<size_t>(i)], x);
      last[static_cast<size_t>(i)] = x;
    }
  }
}

void SharpScaler::Prepare(int pictureWidth, int pictureHeight, int width, int height) {
  if (pictureWidth == pictureWidth_ && pictureHeight == pictureHeight_ && width == width_ &&
      height == height_)
    return;
  pictureWidth_ = pictureWidth;
  pictureHeight_ = pictureHeight;
  width_ = width;
  height_ = height;
  columns_.Prepare(pictureWidth, width);
  rows_.Prepare(pictureHeight, height);
  upper_.assign(static_cast<size_t>(width), 0);
  lower_.assign(static_cast<size_t>(width), 0);
}

PixelRect SharpScaler::DisplayRect(const PixelRect& rect) const {
  const auto reach = [](const Axis& axis, int from, int count, int& begin, int& end) {
    begin = 0;
    end = 0;
    int lo = static_cast<int>(axis.taps.size());
    int hi = -1;
    const int to = std::min(from + count, static_cast<int>(axis.first.size()));
    for (int i = std::max(from, 0); i < to; ++i) {
      lo = std::min(lo, axis.first[static_cast<size_t>(i)]);
      hi = std::max(hi, axis.last[static_cast<size_t>(i)]);
    }
    if (hi >= lo) begin = lo, end = hi + 1;
  };
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  reach(columns_, rect.x, rect.width, x0, x1);
  reach(rows_, rect.y, rect.height, y0, y1);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

void SharpScaler::ScaleRow(const uint8_t* row, const uint32_t* palette, int x0, int x1,
                           uint32_t* out) const {
  const Tap* taps = columns_.taps.data();
  for (int x = x0; x < x1; ++x) {
    const Tap tap = taps[x];
    const uint32_t colour = palette[row[tap.from]];
    out[x] = tap.weight == 0 ? colour : Mix(colour, palette[row[tap.from + 1]], tap.weight);
  }
}

void SharpScaler::Convert(const uint8_t* pixels, const PixelRect& rect, const uint32_t* palette,
                          uint32_t* target, ptrdiff_t pitch) {
  if (width_ <= 0 || height_ <= 0) return;
  const int zoom = width_ / pictureWidth_;
  if (width_ == zoom * pictureWidth_ && height_ == zoom * pictureHeight_) {
    ConvertZoomed(pixels, pictureWidth_, rect, palette, zoom, target, pitch);
    return;
  }
  const PixelRect display = DisplayRect(rect);
  const int x0 = display.x;
  const int x1 = display.x + display.width;
  // The picture rows whose scaled copies upper_ and lower_ hold now.
  int upperRow = -1;
  int lowerRow = -1;
  const auto scaled = [&](int row, std::vector<uint32_t>& into, int& held) {
    if (held == row) return;
    ScaleRow(pixels + static_cast<ptrdiff_t>(row) * pictureWidth_, palette, x0, x1, into.data());
    held = row;
  };
  for (int y = display.y; y < display.y + display.height; ++y) {
    const Tap tap = rows_.taps[static_cast<size_t>(y)];
    if (lowerRow == tap.from) {
      // Going down, the row below becomes the one above.
      std::swap(upper_, lower_);
      std::swap(upperRow, lowerRow);
    }
    scaled(tap.from, upper_, upperRow);
    uint32_t* out = target + static_cast<ptrdiff_t>(y) * pitch;
    if (tap.weight == 0) {
      std::memcpy(out + x0, upper_.data() + x0, static_cast<size_t>(x1 - x0) * sizeof(uint32_t));
      continue;
    }
    scaled(tap.from + 1, lower_, lowerRow);
    MixRows(upper_.data() + x0, lower_.data() + x0, tap.weight, out + x0, x1 - x0);
  }
}

}  // namespace kv
