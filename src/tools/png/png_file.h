#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/bitmap.h"

namespace kv {

// An indexed-colour PNG: its pixels as palette indices and its palette (0xRRGGBB).
struct IndexedPicture {
  Bitmap Pixels;
  std::vector<uint32_t> Palette;
};

// Reads an indexed-colour PNG of any bit depth. On failure returns false and says why in
// `error`: the file cannot be opened, is not a PNG, is damaged, is too large, or stores its
// colours directly (grey or RGB) instead of as palette indices.
bool ReadIndexedPng(const std::filesystem::path& file, IndexedPicture& picture, std::string& error);

// Every writer makes the whole image in memory first and then replaces the file in one step
// (WriteFileBytes), so that a failure never leaves half a picture under the name. Each returns
// whether the file was written.

// An 8-bit indexed PNG with the game's palette.
bool WriteIndexedPng(const std::filesystem::path& file, const Bitmap& picture);

// An 8-bit RGB PNG of 0xRRGGBB pixels, row by row; refuses a size the pixels do not fill.
bool WriteRgbPng(const std::filesystem::path& file, const std::vector<uint32_t>& pixels, int width,
                 int height);

// The picture through the game's palette as an 8-bit RGB PNG, each pixel `scale` x `scale`.
bool WritePalettedAsRgbPng(const std::filesystem::path& file, const Bitmap& picture, int scale);

}  // namespace kv
