/*
 * Converts between PNG files and in-memory pictures through libpng. Reading checks the signature,
 * header, colour type and size before it sizes the caller's bitmap, then decodes straight into
 * that bitmap. The writers turn their input into row pointers and meet in WritePng, which encodes
 * into a byte vector and hands it to WriteFileBytes. The small functions that call setjmp turn
 * libpng errors into false, so their callers can still free the libpng structs.
 */
#include "tools/png/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <utility>

#include "graphics/bmp_reader.h"
#include "graphics/palette.h"
#include "tools/picture_writers/picture_writers.h"

namespace kv {

namespace {

// libpng reports errors by a long jump back to the last setjmp. Every call into it that can
// fail is made from a small function whose own locals are plain values, so that the jump never
// skips a C++ destructor.

bool ReadHeader(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  return true;
}

bool PrepareIndexedRows(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  // Below 8 bits, several indices share a byte, for example two at 4 bits. Unpacking gives each
  // pixel its own byte in the bitmap's row.
  if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
  // Both settings must precede png_read_update_info, which fixes the row layout. With interlace
  // handling on, png_read_image runs every pass of an interlaced file itself.
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

// libpng delivers the encoded stream in successive pieces, so each goes at the end of the vector
// that WritePng registered as the I/O pointer.
void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + size);
}

// With a null flush function libpng would use its default, which treats the I/O pointer as a
// FILE*; here it is a vector.
void FlushNothing(png_structp) {}

bool WriteImage(png_structp png, png_infop info, int colourType, png_colorp palette,
                png_bytepp rows, png_uint_32 width, png_uint_32 height) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette must be set before png_write_info writes it out. The count is fixed, so a caller's
  // array needs 256 entries.
  if (palette != nullptr) png_set_PLTE(png, info, palette, 256);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

// Encodes rows of 8-bit samples (palette indices with `palette`, else RGB triples) and writes
// the file.
bool WritePng(const std::filesystem::path& file, int colourType, png_colorp palette,
              std::vector<png_bytep> rows, int width) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<uint8_t> bytes;
  png_set_write_fn(png, &bytes, AppendBytes, FlushNothing);
  const bool ok =
      WriteImage(png, info, colourType, palette, rows.data(), static_cast<png_uint_32>(width),
                 static_cast<png_uint_32>(rows.size()));
  png_destroy_write_struct(&png, &info);
  return ok && WriteFileBytes(file, bytes);
}

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

}  // namespace

bool ReadIndexedPng(const std::filesystem::path& file, IndexedPicture& picture,
                    std::string& error) {
  const std::string name = file.string();
  std::unique_ptr<FILE, FileCloser> in(std::fopen(name.c_str(), "rb"));
  if (!in) {
    error = "cannot open " + name;
    return false;
  }
  png_byte signature[8] = {};
  if (std::fread(signature, 1, 8, in.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
    error = name + " is not a PNG file";
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "out of memory reading " + name;
    return false;
  }
  png_init_io(png, in.get());
  // The signature check has already consumed eight bytes; without this call libpng would look for
  // the signature again.
  png_set_sig_bytes(png, 8);

  // Each check in the chain runs only if those before it passed, so the size limit is enforced
  // before the dimensions are narrowed to int and used to size the bitmap.
  bool ok = ReadHeader(png, info);
  if (!ok) {
    error = name + " is damaged";
  } else if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    error = name + " is not an indexed-colour PNG: save it with the game's palette";
    ok = false;
  } else if (png_get_image_width(png, info) > static_cast<png_uint_32>(kMaxBmpSide) ||
             png_get_image_height(png, info) > static_cast<png_uint_32>(kMaxBmpSide)) {
    error = name + " is larger than " + std::to_string(kMaxBmpSide) + " pixels on a side";
    ok = false;
  } else if (!PrepareIndexedRows(png, info)) {
    error = name + " is damaged";
    ok = false;
  }
  if (ok) {
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    picture.Pixels.Resize(width, height);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    // The pointers lead into the bitmap itself, so the resize comes first and the bitmap must not
    // be resized again until ReadRows is done.
    for (int y = 0; y < height; ++y) rows[y] = picture.Pixels.Row(y);
    png_colorp palette = nullptr;
    int colours = 0;
    png_get_PLTE(png, info, &palette, &colours);
    picture.Palette.clear();
    // Red 0x12, green 0x34 and blue 0x56 pack to 0x123456. The file decides the number of entries,
    // which may be below 256.
    for (int i = 0; i < colours; ++i)
      picture.Palette.push_back(static_cast<uint32_t>(palette[i].red) << 16 |
                                static_cast<uint32_t>(palette[i].green) << 8 | palette[i].blue);
    // The bitmap and palette are already overwritten here, so a caller must disregard the picture
    // after a failure.
    if (!ReadRows(png, rows.data())) {
      error = name + " is damaged";
      ok = false;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return ok;
}

bool WriteIndexedPng(const std::filesystem::path& file, const Bitmap& picture) {
  if (picture.Empty()) return false;
  png_color palette[256];
  for (std::size_t i = 0; i < 256; ++i) {
    palette[i].red = static_cast<png_byte>(kPalette[i] >> 16);
    palette[i].green = static_cast<png_byte>(kPalette[i] >> 8);
    palette[i].blue = static_cast<png_byte>(kPalette[i]);
  }
  // libpng only reads the rows it is given to write, though it asks for writable pointers.
  std::vector<png_bytep> rows(static_cast<std::size_t>(picture.Height()));
  for (int y = 0; y < picture.Height(); ++y) rows[y] = const_cast<png_bytep>(picture.Row(y));
  return WritePng(file, PNG_COLOR_TYPE_PALETTE, palette, std::move(rows), picture.Width());
}

bool WriteRgbPng(const std::filesystem::path& file, const std::vector<uint32_t>& pixels, int width,
                 int height) {
  // The sign tests come first because a negative side would convert to a huge size_t. The cast
  // makes the multiplication run in size_t instead of int.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height)
    return false;
  std::vector<png_byte> samples(pixels.size() * 3);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    samples[3 * i] = static_cast<png_byte>(pixels[i] >> 16);
    samples[3 * i + 1] = static_cast<png_byte>(pixels[i] >> 8);
    samples[3 * i + 2] = static_cast<png_byte>(pixels[i]);
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  // Rows lie end to end at three bytes a pixel: with width 4, row 2 starts at byte 24.
  for (int y = 0; y < height; ++y)
    rows[y] = samples.data() + static_cast<std::size_t>(y) * width * 3;
  return WritePng(file, PNG_COLOR_TYPE_RGB, nullptr, std::move(rows), width);
}

bool WritePalettedAsRgbPng(const std::filesystem::path& file, const Bitmap& picture, int scale) {
  // Dividing the limit avoids a product that could overflow, and the test on scale comes first to
  // rule out division by zero. Were the limit 1000, scale 3 would admit sides up to 333.
  if (picture.Empty() || scale < 1 || picture.Width() > kMaxBmpSide / scale ||
      picture.Height() > kMaxBmpSide / scale)
    return false;
  const int width = picture.Width() * scale, height = picture.Height() * scale;
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* source = picture.Row(y / scale);
    // Integer division repeats source pixels: at scale 2, x = 0 and 1 read column 0, x = 2 and 3
    // read column 1.
    for (int x = 0; x < width; ++x)
      pixels[static_cast<std::size_t>(y) * width + x] = kPalette[source[x / scale]];
  }
  return WriteRgbPng(file, pixels, width, height);
}

}  // namespace kv
