#include "graphics/bmp_reader.h"

#include <cstring>

#include "base/bytes.h"

namespace kv {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr uint32_t kCompressionNone = 0;  // BI_RGB

// BITMAPINFOHEADER and its successors, which only add fields after it. The 12-byte OS/2 header
// and the 64-byte OS/2 2.x header lay their fields out differently and are not read.
bool KnownInfoHeaderSize(uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

}  // namespace

std::optional<Bitmap> ReadBmp8(std::span<const uint8_t> bytes) {
  if (bytes.size() < kFileHeaderSize + 4) return std::nullopt;
  const uint8_t* data = bytes.data();
  if (data[0] != 'B' || data[1] != 'M') return std::nullopt;
  const uint32_t pixelOffset = ReadUint32LE(data + 10);
  const uint32_t infoSize = ReadUint32LE(data + 14);
  if (!KnownInfoHeaderSize(infoSize) || bytes.size() < kFileHeaderSize + infoSize)
    return std::nullopt;

  const int32_t width = ReadInt32LE(data + 18);
  const int32_t signedHeight = ReadInt32LE(data + 22);
  const uint16_t planes = ReadUint16LE(data + 26);
  const uint16_t bitsPerPixel = ReadUint16LE(data + 28);
  const uint32_t compression = ReadUint32LE(data + 30);
  if (planes != 1 || bitsPerPixel != 8 || compression != kCompressionNone) return std::nullopt;
  // A negative height means the rows are stored from the top; INT32_MIN has no positive twin.
  if (width <= 0 || width > kMaxBmpSide || signedHeight == 0 || signedHeight < -kMaxBmpSide ||
      signedHeight > kMaxBmpSide)
    return std::nullopt;
  const bool topDown = signedHeight < 0;
  const int height = topDown ? -signedHeight : signedHeight;

  // Rows are padded to 4 bytes. Only the padding after the very last row may be missing: some
  // writers leave it out, and nothing of it is read.
  const uint64_t stride = (static_cast<uint64_t>(width) + 3) & ~uint64_t{3};
  const uint64_t pixelEnd =
      pixelOffset + stride * static_cast<uint64_t>(height - 1) + static_cast<uint64_t>(width);
  if (pixelOffset < kFileHeaderSize + infoSize || pixelEnd > bytes.size()) return std::nullopt;

  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    const int storedRow = topDown ? y : height - 1 - y;
    std::memcpy(picture.Row(y), data + pixelOffset + stride * static_cast<uint64_t>(storedRow),
                static_cast<std::size_t>(width));
  }
  return picture;
}

}  // namespace kv
