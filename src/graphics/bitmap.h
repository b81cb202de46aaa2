#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/screen_size.h"

namespace kv {

// An 8-bit picture of palette indices, row 0 at the top, rows addressable as bytes.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height) { Resize(width, height); }
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  uint8_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const uint8_t* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  uint8_t* Pixels() { return pixels_.data(); }
  const uint8_t* Pixels() const { return pixels_.data(); }
  void Clear() { Resize(0, 0); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

// Pixel primitives. PutPixel and GetPixel test the point first; the boxes do no clipping of
// their own and must lie inside the bitmap (FillBox fills at least one column and one row); on an
// empty bitmap every primitive draws nothing, so that a game can run its frames unseen.
void PutPixel(Bitmap& bitmap, int x, int y, uint8_t colour);
uint8_t GetPixel(const Bitmap& bitmap, int x, int y);
void FillBox(Bitmap& bitmap, int x, int y, int width, int height, uint8_t colour);
void FrameBox(Bitmap& bitmap, int x, int y, int width, int height, uint8_t colour);
// Sets colour 0 on the rectangle's pixels on odd squares (x + y odd): a 50 % darkening.
void ShadeBox(Bitmap& bitmap, int x, int y, int width, int height);

}  // namespace kv
