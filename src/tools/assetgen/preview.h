#pragma once
#include <cstdint>
#include <filesystem>

#include "tools/picture_writers/picture_writers.h"

namespace kv::art {

// Pictures for a person to look at: PNG files in true colour through the game's palette.

// The frames of a sheet side by side in rows of `columns`, on `background` with a one-pixel
// gap of colour `grid`, so that transparent parts and frame edges show.
Bitmap ContactSheet(const SheetImage& sheet, int columns, uint8_t background, uint8_t grid);
// Writes the picture as a PNG, each pixel `scale` x `scale`. Returns whether it was written.
bool WritePreviewPng(const std::filesystem::path& path, const Bitmap& picture, int scale);

}  // namespace kv::art
