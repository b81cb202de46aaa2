/*
 * Encodes a row-major picture of packed colours through libpng's C interface, reusing one row
 * buffer. libpng reports errors by longjmp, so the file and the buffer are made before setjmp and
 * are released by the ordinary returns.
 */
#include "tools/runner/png_shot.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace kv {

bool WriteRgbPng(const std::filesystem::path& file, const std::vector<uint32_t>& pixels, int width,
                 int height) {
  // The exact size match keeps each index y * width + x inside the vector.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height)
    return false;
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t rgb = pixels[static_cast<size_t>(y) * width + x];
      // 0x123456 becomes the bytes 0x12, 0x34, 0x56; the casts drop the higher bits.
      row[static_cast<size_t>(x) * 3] = static_cast<png_byte>(rgb >> 16);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<png_byte>(rgb >> 8);
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<png_byte>(rgb);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The result of fclose is lost in the deleter, so a failed write of buffered data is caught by
  // flushing here.
  return std::fflush(out.get()) == 0;
}

}  // namespace kv
