#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/sprite_sheet.h"
#include "tools/picture_writers/picture_writers.h"

namespace kv::testing {

// A fresh folder for one test's files, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Write(const std::string& name, const std::vector<uint8_t>& bytes) const;

 private:
  std::filesystem::path path_;
};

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

}  // namespace kv::testing
