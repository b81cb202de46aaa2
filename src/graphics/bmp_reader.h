#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "graphics/bitmap.h"

namespace kv {

// The largest width or height of a picture we accept. Nothing the game draws comes close;
// a larger value in a header is damage, not a picture.
constexpr int32_t kMaxBmpSide = 32768;
// The most pixels a picture may have, 16 full screens (the largest sheet of the game has about
// 600 000). A run-length coded file of a few bytes may claim the largest sides, and the game
// would make room for a gigabyte before finding out that the stream holds nothing.
constexpr int64_t kMaxBmpPixels = int64_t{16} * 640 * 400;

// Reads a Windows BMP image with 8 bits per pixel and a BITMAPINFOHEADER or one of its larger
// successors (V2, V3, V4, V5): uncompressed rows, bottom-up or top-down and padded to 4 bytes,
// or run-length coded (RLE8) rows as ImageMagick writes by default. Other depths and
// compressions are refused. The colour table is read past: the bytes are palette indices of
// the game's palette.
// Every size, offset and row is checked against the bytes given; anything else, damaged or
// cut short gives nothing, and `damage`, when given, a short reason ("not a BMP picture"). Bytes
// after the last row (a sprite file's trailer) are ignored.
std::optional<Bitmap> ReadBmp8(std::span<const uint8_t> bytes, std::string* damage = nullptr);

// The same in two steps, for a caller that judges the picture's size before room is made for
// its pixels: every check ReadBmp8 makes (a coded stream is walked to its end), then the
// decoding, which cannot fail. `Pixels` lies inside the bytes the layout was read from.
struct Bmp8Layout {
  int Width = 0;
  int Height = 0;
  bool TopDown = false;
  bool RunLengthCoded = false;
  std::span<const uint8_t> Pixels;
};
std::optional<Bmp8Layout> ReadBmp8Layout(std::span<const uint8_t> bytes,
                                         std::string* damage = nullptr);
Bitmap DecodeBmp8(const Bmp8Layout& layout);

}  // namespace kv
