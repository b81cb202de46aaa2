#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "graphics/bitmap.h"

namespace kv {

// A picture to be written as a game file: frames stacked vertically, palette indices.
struct SheetImage {
  int32_t FrameCount = 1, FrameWidth = 0, FrameHeight = 0, OffsetX = 0, OffsetY = 0;
  Bitmap Picture;  // FrameWidth wide, FrameCount * FrameHeight high
};

// Every encoder returns an empty vector when it refuses its input; nothing is ever written
// half-right.

// An uncompressed bottom-up 8-bit BMP with the game's palette as its colour table. Refuses an
// empty picture.
std::vector<uint8_t> EncodeBmp8(const Bitmap& picture);

// A sprite file (.cnz): colours stored as P(c), every run of three or more transparent pixels
// in a frame row coded as a skip run, then the 20-byte trailer. Refuses a sheet whose picture
// does not match its frame geometry, whose offsets are out of range, or which uses colour 255
// anywhere: 255 is the skip marker and cannot be a colour of a sprite.
std::vector<uint8_t> EncodeSpriteFile(const SheetImage& sheet);

// A backdrop file (.bg): plain palette indices (255 is an ordinary colour), then the trailer.
// Refuses a sheet whose picture does not match its frame geometry or whose offsets are out of
// range.
std::vector<uint8_t> EncodeBackdropFile(const SheetImage& sheet);

// Writes the bytes to a temporary file beside the path and renames it into place, so that a
// failed write never leaves a damaged file under the real name. Refuses empty bytes (what a
// refusing encoder returns). Returns whether the file was written.
bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace kv
