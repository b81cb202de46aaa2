#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "graphics/bmp_reader.h"

namespace kv {

// Sprite (.cnz) and backdrop (.bg) files are an 8-bit BMP followed by a 20-byte trailer of five
// little-endian 32-bit values, found from the end of the file.
constexpr std::size_t kSheetTrailerSize = 20;

// In a sprite picture a 255 starts a skipped run: the next two bytes of the row hold a
// little-endian count n and the next column examined is the marker's column + n + 1.
constexpr uint8_t kSkipMarker = 255;
constexpr int kMaxSkipCount = 0xFFFF;

// The largest sprite or backdrop file: the most pixels a picture may have, every row's padding,
// and room for the headers, a colour table, gaps before the pixels and the trailer. A larger
// file cannot be a picture of ours and is refused before it is read.
constexpr uint64_t kMaxSheetFileBytes =
    static_cast<uint64_t>(kMaxBmpPixels) + 3 * static_cast<uint64_t>(kMaxBmpSide) + 65536;

// Placement offsets are screen positions; a larger one in a file is damage.
constexpr int32_t kMaxSheetOffset = 32768;

struct SheetTrailer {
  int32_t FrameCount = 0;
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
};

inline SheetTrailer ReadSheetTrailer(const uint8_t* p) {
  return {ReadInt32LE(p), ReadInt32LE(p + 4), ReadInt32LE(p + 8), ReadInt32LE(p + 12),
          ReadInt32LE(p + 16)};
}

inline void AppendSheetTrailer(std::vector<uint8_t>& bytes, const SheetTrailer& trailer) {
  const std::size_t at = bytes.size();
  bytes.resize(at + kSheetTrailerSize);
  const int32_t values[] = {trailer.FrameCount, trailer.FrameWidth, trailer.FrameHeight,
                            trailer.OffsetX, trailer.OffsetY};
  for (std::size_t i = 0; i < 5; ++i) WriteInt32LE(bytes.data() + at + 4 * i, values[i]);
}

}  // namespace kv
