#include "tools/assetgen/preview.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "graphics/palette.h"

namespace kv::art {

Bitmap ContactSheet(const SheetImage& sheet, int columns, uint8_t background, uint8_t grid) {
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

bool WritePreviewPng(const std::filesystem::path& path, const Bitmap& picture, int scale) {
  if (picture.Empty() || scale < 1) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
    const int width = picture.Width() * scale, height = picture.Height() * scale;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> line(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
      const uint8_t* source = picture.Row(y / scale);
      for (int x = 0; x < width; ++x) {
        const uint32_t rgb = kPalette[source[x / scale]];
        line[3 * x + 0] = static_cast<png_byte>(rgb >> 16);
        line[3 * x + 1] = static_cast<png_byte>(rgb >> 8);
        line[3 * x + 2] = static_cast<png_byte>(rgb);
      }
      png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    written = true;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 && written;
}

}  // namespace kv::art
