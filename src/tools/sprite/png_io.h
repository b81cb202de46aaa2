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

// Writes the picture as an 8-bit indexed PNG with the game's palette, replacing the file only
// once the whole image has been made. Returns whether it was written.
bool WriteIndexedPng(const std::filesystem::path& file, const Bitmap& picture);

}  // namespace kv
