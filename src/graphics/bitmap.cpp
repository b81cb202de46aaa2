#include "graphics/bitmap.h"

namespace kv {

void Bitmap::Resize(int width, int height) {
  if (width <= 0 || height <= 0) width = height = 0;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * height, 0);
}

void PutPixel(Bitmap& bitmap, int x, int y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height()) return;
  bitmap.Row(y)[x] = colour;
}

uint8_t GetPixel(const Bitmap& bitmap, int x, int y) {
  if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height()) return 0;
  return bitmap.Row(y)[x];
}

void FillBox(Bitmap& bitmap, int x, int y, int width, int height, uint8_t colour) {
  if (bitmap.Empty()) return;  // a picture no one sees, as the solver's
  // The first row and, in every row, the first column are filled before the end is tested:
  // the clock bar relies on a width of 0 still drawing one column.
  int row = 0;
  do {
    uint8_t* line = bitmap.Row(y + row);
    int column = 0;
    do {
      line[x + column] = colour;
    } while (++column < width);
  } while (++row < height);
}

void FrameBox(Bitmap& bitmap, int x, int y, int width, int height, uint8_t colour) {
  if (bitmap.Empty()) return;
  for (int row = 0; row < height; ++row) {
    uint8_t* line = bitmap.Row(y + row);
    if (row == 0 || row == height - 1) {
      for (int column = 0; column < width; ++column) line[x + column] = colour;
    } else {
      line[x] = colour;
      line[x + width - 1] = colour;
    }
  }
}

void ShadeBox(Bitmap& bitmap, int x, int y, int width, int height) {
  if (bitmap.Empty()) return;
  for (int row = 0; row < height; ++row) {
    uint8_t* line = bitmap.Row(y + row);
    for (int column = 0; column < width; ++column)
      if (((x + column + y + row) & 1) != 0) line[x + column] = 0;
  }
}

}  // namespace kv
