#include "graphics/bmp_reader.h"

#include <cstring>

#include "base/bytes.h"

namespace kv {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr uint32_t kCompressionNone = 0;  // BI_RGB
constexpr uint32_t kCompressionRle8 = 1;  // BI_RLE8, what ImageMagick writes by default

// BITMAPINFOHEADER and its successors, which only add fields after it. The 12-byte OS/2 header
// and the 64-byte OS/2 2.x header lay their fields out differently and are not read.
bool KnownInfoHeaderSize(uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Run-length coded rows, stored from the bottom. Some writers code a row's padding too, so
// pixels right of the picture but within the padded row are dropped rather than taken as
// damage. A stream that ends before its end-of-picture code is cut short and gives nothing.
// `put(x, storedRow, value)` receives every pixel inside the picture; the walk is made once
// without pixels, to judge the stream before room is made for the picture, and once to draw.
template <class Put>
bool WalkRle8(std::span<const uint8_t> data, int width, int height, Put put) {
  const int stride = (width + 3) & ~3;
  auto inside = [&](int x, int storedRow, uint8_t value) {
    if (x < width && storedRow < height) put(x, storedRow, value);
  };
  std::size_t i = 0;
  int x = 0;
  int storedRow = 0;
  while (i + 2 <= data.size()) {
    const uint8_t count = data[i];
    const uint8_t value = data[i + 1];
    i += 2;
    if (count > 0) {  // a run of one value
      for (int k = 0; k < count; ++k) inside(x + k, storedRow, value);
      x += count;
    } else if (value == 0) {  // end of row
      x = 0;
      ++storedRow;
    } else if (value == 1) {  // end of picture
      return true;
    } else if (value == 2) {  // move right and up
      if (i + 2 > data.size()) return false;
      x += data[i];
      storedRow += data[i + 1];
      i += 2;
    } else {  // `value` literal bytes, padded to an even count
      if (i + value > data.size()) return false;
      for (int k = 0; k < value; ++k) inside(x + k, storedRow, data[i + k]);
      x += value;
      i += value + (value & 1u);
    }
    // Keeps the position within the picture's rows, so that it can never grow without bound.
    if (storedRow > height || x > stride) return false;
  }
  return false;
}

}  // namespace

std::optional<Bmp8Layout> ReadBmp8Layout(std::span<const uint8_t> bytes, std::string* damage) {
  auto refuse = [damage](const char* why) -> std::optional<Bmp8Layout> {
    if (damage != nullptr) *damage = why;
    return std::nullopt;
  };
  if (bytes.size() < kFileHeaderSize + 4) return refuse("too short for a BMP picture");
  const uint8_t* data = bytes.data();
  if (data[0] != 'B' || data[1] != 'M') return refuse("not a BMP picture");
  const uint32_t pixelOffset = ReadUint32LE(data + 10);
  const uint32_t infoSize = ReadUint32LE(data + 14);
  if (!KnownInfoHeaderSize(infoSize)) return refuse("a BMP header of an unknown kind");
  if (bytes.size() < kFileHeaderSize + infoSize) return refuse("the BMP header is cut short");

  const int32_t width = ReadInt32LE(data + 18);
  const int32_t signedHeight = ReadInt32LE(data + 22);
  const uint16_t planes = ReadUint16LE(data + 26);
  const uint16_t bitsPerPixel = ReadUint16LE(data + 28);
  const uint32_t compression = ReadUint32LE(data + 30);
  const uint32_t imageSize = ReadUint32LE(data + 34);
  if (planes != 1 || bitsPerPixel != 8) return refuse("not a picture of 8 bits per pixel");
  if (compression != kCompressionNone && compression != kCompressionRle8)
    return refuse("a compression other than none or RLE8");
  // A negative height means the rows are stored from the top; INT32_MIN has no positive twin.
  if (width <= 0 || width > kMaxBmpSide || signedHeight == 0 || signedHeight < -kMaxBmpSide ||
      signedHeight > kMaxBmpSide)
    return refuse("a width or height out of range");
  Bmp8Layout layout;
  layout.Width = width;
  layout.TopDown = signedHeight < 0;
  layout.Height = layout.TopDown ? -signedHeight : signedHeight;
  if (int64_t{width} * layout.Height > kMaxBmpPixels)
    return refuse("more pixels than a picture may have");
  if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset > bytes.size())
    return refuse("the pixels' offset lies outside the file");

  if (compression == kCompressionRle8) {
    // Coded rows always run from the bottom; the stored size, when given, bounds the stream.
    if (layout.TopDown) return refuse("run-length coded rows stored from the top");
    layout.RunLengthCoded = true;
    layout.Pixels = bytes.subspan(pixelOffset);
    if (imageSize != 0) {
      if (imageSize > layout.Pixels.size())
        return refuse("the coded rows run past the end of the file");
      layout.Pixels = layout.Pixels.first(imageSize);
    }
    if (!WalkRle8(layout.Pixels, layout.Width, layout.Height, [](int, int, uint8_t) {}))
      return refuse("the coded rows are cut short or leave the picture");
    return layout;
  }

  // Rows are padded to 4 bytes. Only the padding after the very last row may be missing: some
  // writers leave it out, and nothing of it is read.
  const uint64_t stride = (static_cast<uint64_t>(width) + 3) & ~uint64_t{3};
  const uint64_t pixelEnd = pixelOffset + stride * static_cast<uint64_t>(layout.Height - 1) +
                            static_cast<uint64_t>(width);
  if (pixelEnd > bytes.size()) return refuse("the rows run past the end of the file");
  layout.Pixels = bytes.subspan(pixelOffset, static_cast<std::size_t>(pixelEnd - pixelOffset));
  return layout;
}

Bitmap DecodeBmp8(const Bmp8Layout& layout) {
  const int width = layout.Width;
  const int height = layout.Height;
  Bitmap picture(width, height);
  if (layout.RunLengthCoded) {
    WalkRle8(layout.Pixels, width, height, [&](int x, int storedRow, uint8_t value) {
      picture.Row(height - 1 - storedRow)[x] = value;
    });
    return picture;
  }
  const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
  for (int y = 0; y < height; ++y) {
    const int storedRow = layout.TopDown ? y : height - 1 - y;
    std::memcpy(picture.Row(y), layout.Pixels.data() + stride * static_cast<std::size_t>(storedRow),
                static_cast<std::size_t>(width));
  }
  return picture;
}

std::optional<Bitmap> ReadBmp8(std::span<const uint8_t> bytes, std::string* damage) {
  const std::optional<Bmp8Layout> layout = ReadBmp8Layout(bytes, damage);
  if (!layout) return std::nullopt;
  return DecodeBmp8(*layout);
}

}  // namespace kv
