#pragma once
#include <cstdint>

#include "tools/picture_writers/picture_writers.h"

namespace kv::art {

// Pictures for a person to look at, written by WritePalettedAsRgbPng.

// The frames of a sheet side by side in rows of `columns`, on `background` with a one-pixel
// gap of colour `grid`, so that transparent parts and frame edges show.
Bitmap ContactSheet(const SheetImage& sheet, int columns, uint8_t background, uint8_t grid);

}  // namespace kv::art
