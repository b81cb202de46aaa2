#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/sprite_sheet.h"
#include "support/temp_folder.h"
#include "tools/picture_writers/picture_writers.h"

namespace kv::testing {

// The pixels of a picture, row after row, for comparing two pictures.
std::vector<uint8_t> PixelsOf(const Bitmap& picture);

// A picture whose pixels are given row by row.
Bitmap PictureOf(const std::vector<std::vector<uint8_t>>& rows);

// A sheet of frameCount frames of the given size whose pixels mix colours 1..254 with
// transparent runs of every length from 1 to beyond a frame's width.
SheetImage PatternedSheet(int frameCount, int frameWidth, int frameHeight, uint32_t seed);

// The picture as a sprite drawn in the normal mode would show it: frame by frame onto a
// background of colour `background`.
Bitmap DrawnFrames(const SpriteSheet& sheet, uint8_t background);
Bitmap DrawnFrames(const Bitmap& plain, int frameCount, int frameHeight, uint8_t background);

// How a hand-made BMP lays out its headers and rows, to match what other tools write.
struct BmpLayout {
  uint32_t InfoSize = 40;
  bool TopDown = false;
  uint32_t Colours = 256;  // entries in the colour table
  bool LastRowPadding = true;
};
std::vector<uint8_t> CraftBmp(const Bitmap& picture, const BmpLayout& layout);

// A sprite or backdrop file whose picture bytes are stored exactly as given (no coding), with
// the given trailer.
std::vector<uint8_t> RawSheetFile(const Bitmap& stored, int32_t frameCount, int32_t frameWidth,
                                  int32_t frameHeight, int32_t offsetX = 0, int32_t offsetY = 0);

// A loaded sheet made in memory, frames of the picture's width stacked vertically.
SpriteSheet SheetOf(const Bitmap& picture, int frameCount, uint16_t drawMode, bool skipCoded);

// The value of frame-independent picture pixel used by the tests: never 0 or 255.
inline uint8_t PatternColour(int x, int y) {
  return static_cast<uint8_t>(1 + (x * 3 + y * 7) % 250);
}

}  // namespace kv::testing
