/*
 * Encodes sheets of palette indices as sprite and backdrop files and writes bytes to disk. Both
 * sheet encoders check the geometry, build an 8-bit BMP and append the trailer; the sprite encoder
 * first recodes the rows of a copy. An empty vector stands for a refusal and passes through the
 * later steps unchanged until WriteFileBytes turns it into false, so calls can be chained without
 * a test between them.
 */
#include "tools/picture_writers/picture_writers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "base/bytes.h"
#include "graphics/bmp_reader.h"
#include "graphics/palette.h"
#include "graphics/pixel_permutation.h"
#include "graphics/sprite_file_format.h"

namespace kv {

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kColourTableSize = 256 * 4;

void WriteUint16LE(uint8_t* p, uint16_t value) {
  p[0] = static_cast<uint8_t>(value);
  p[1] = static_cast<uint8_t>(value >> 8);
}

// The product and the absolute values are taken in 64 bits, since a large frame count or the
// lowest 32-bit offset would overflow in 32.
bool GeometryMatches(const SheetImage& sheet) {
  return sheet.FrameCount >= 1 && sheet.FrameWidth >= 1 && sheet.FrameHeight >= 1 &&
         sheet.Picture.Width() == sheet.FrameWidth &&
         int64_t{sheet.FrameCount} * sheet.FrameHeight == sheet.Picture.Height() &&
         sheet.Picture.Width() <= kMaxBmpSide && sheet.Picture.Height() <= kMaxBmpSide &&
         std::abs(int64_t{sheet.OffsetX}) <= kMaxSheetOffset &&
         std::abs(int64_t{sheet.OffsetY}) <= kMaxSheetOffset;
}

std::vector<uint8_t> WithTrailer(std::vector<uint8_t> bmp, const SheetImage& sheet) {
  // A refusal must stay empty: with a trailer appended it would look like a file worth writing.
  if (bmp.empty()) return bmp;
  AppendSheetTrailer(
      bmp, {sheet.FrameCount, sheet.FrameWidth, sheet.FrameHeight, sheet.OffsetX, sheet.OffsetY});
  return bmp;
}

// A whole row's run must fit one count, which holds for every width the reader accepts.
static_assert(kMaxBmpSide <= kMaxSkipCount + 1);

// Codes one row of a sprite picture in place: colours become P(c), and every run of three or
// more zeros becomes a marker, its count and the rest of the run left as zeros.
void CodeSpriteRow(uint8_t* row, int width, const PixelPermutation& permutation) {
  int column = 0;
  while (column < width) {
    if (row[column] != 0) {
      row[column] = permutation.Forward[row[column]];
      ++column;
      continue;
    }
    int run = 1;
    while (column + run < width && row[column + run] == 0) ++run;
    // Three bytes are the least that hold the marker and its 16-bit count, so shorter runs stay as
    // zeros. The count is of the pixels after the marker: five zeros become the marker, 4, 0, 0,
    // 0.
    if (run >= 3) {
      const auto count = static_cast<uint16_t>(run - 1);
      row[column] = kSkipMarker;
      WriteUint16LE(row + column + 1, count);
    }
    // Steps over the whole run, so that the count bytes just written are not taken for colours and
    // permuted.
    column += run;
  }
}

}  // namespace

std::vector<uint8_t> EncodeBmp8(const Bitmap& picture) {
  if (picture.Empty() || picture.Width() > kMaxBmpSide || picture.Height() > kMaxBmpSide) return {};
  const auto width = static_cast<uint32_t>(picture.Width());
  const auto height = static_cast<uint32_t>(picture.Height());
  // BMP rows are padded to a multiple of four bytes: a width of 5 gives a stride of 8.
  const uint32_t stride = (width + 3) & ~3u;
  const uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + kColourTableSize;
  const uint32_t fileSize = pixelOffset + stride * height;
  // The zero fill matters: the header fields not set below, among them the compression (0 is
  // none), and the row padding rely on it.
  std::vector<uint8_t> bytes(fileSize, 0);
  uint8_t* p = bytes.data();
  p[0] = 'B';
  p[1] = 'M';
  WriteInt32LE(p + 2, static_cast<int32_t>(fileSize));
  WriteInt32LE(p + 10, static_cast<int32_t>(pixelOffset));
  WriteInt32LE(p + 14, static_cast<int32_t>(kInfoHeaderSize));
  WriteInt32LE(p + 18, static_cast<int32_t>(width));
  WriteInt32LE(p + 22, static_cast<int32_t>(height));  // positive: rows stored bottom-up
  WriteUint16LE(p + 26, 1);                            // planes
  WriteUint16LE(p + 28, 8);                            // bits per pixel
  WriteInt32LE(p + 34, static_cast<int32_t>(stride * height));
  WriteInt32LE(p + 38, 2835);  // 72 dots per inch, as most tools write
  WriteInt32LE(p + 42, 2835);
  WriteInt32LE(p + 46, 256);  // colours used
  uint8_t* table = p + kFileHeaderSize + kInfoHeaderSize;
  for (std::size_t i = 0; i < 256; ++i) {
    // The lowest byte of a palette entry goes first, where a BMP colour table keeps blue; the
    // fourth byte stays 0.
    table[4 * i + 0] = static_cast<uint8_t>(kPalette[i]);
    table[4 * i + 1] = static_cast<uint8_t>(kPalette[i] >> 8);
    table[4 * i + 2] = static_cast<uint8_t>(kPalette[i] >> 16);
  }
  for (uint32_t y = 0; y < height; ++y)
    std::memcpy(p + pixelOffset + std::size_t{stride} * (height - 1 - y),
                picture.Row(static_cast<int>(y)), width);
  return bytes;
}

std::vector<uint8_t> EncodeSpriteFile(const SheetImage& sheet) {
  if (!GeometryMatches(sheet)) return {};
  const Bitmap& picture = sheet.Picture;
  const uint8_t* pixels = picture.Pixels();
  const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
  // Tested on the plain indices, before CodeSpriteRow puts markers of its own into the copy.
  if (std::find(pixels, pixels + count, kSkipMarker) != pixels + count) return {};
  Bitmap coded = picture;
  const PixelPermutation permutation = MakePixelPermutation();
  for (int y = 0; y < coded.Height(); ++y) CodeSpriteRow(coded.Row(y), coded.Width(), permutation);
  return WithTrailer(EncodeBmp8(coded), sheet);
}

std::vector<uint8_t> EncodeBackdropFile(const SheetImage& sheet) {
  if (!GeometryMatches(sheet)) return {};
  return WithTrailer(EncodeBmp8(sheet.Picture), sheet);
}

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return false;
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, because buffered bytes may reach the disk only now and a full disk
    // would show here.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  // The temporary file lies in the same folder as the target, so the rename need not cross file
  // systems.
  std::filesystem::rename(temporary, path, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace kv
