/*
 * Lays a sheet's vertically stacked frames out in a ruled grid: the whole picture is first filled
 * with grid and background colours, then only nonzero pixels are copied over it.
 */
#include "tools/assetgen/preview.h"

namespace kv::art {

Bitmap ContactSheet(const SheetImage& sheet, int columns, uint8_t background, uint8_t grid) {
  // Rounds up, so 7 frames in 3 columns take 3 rows; columns must be at least 1.
  const int rows = (sheet.FrameCount + columns - 1) / columns;
  const int cellW = sheet.FrameWidth + 1, cellH = sheet.FrameHeight + 1;
  Bitmap out(columns * cellW + 1, rows * cellH + 1);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x)
      out.Row(y)[x] = (x % cellW == 0 || y % cellH == 0) ? grid : background;
  for (int f = 0; f < sheet.FrameCount; ++f) {
    const int ox = (f % columns) * cellW + 1, oy = (f / columns) * cellH + 1;
    for (int y = 0; y < sheet.FrameHeight; ++y)
      for (int x = 0; x < sheet.FrameWidth; ++x) {
        const uint8_t pixel = sheet.Picture.Row(f * sheet.FrameHeight + y)[x];
        if (pixel != 0) out.Row(oy + y)[ox + x] = pixel;
      }
  }
  return out;
}

}  // namespace kv::art
