#include <optional>
#include <utility>

#include "base/file_bytes.h"
#include "graphics/bmp_reader.h"
#include "graphics/pixel_permutation.h"
#include "graphics/sprite_file_format.h"
#include "graphics/sprite_sheet.h"

namespace kv {

namespace {

struct SheetFile {
  SheetTrailer Trailer;
  Bitmap Picture;
};

bool GeometryFits(const SheetTrailer& t, const Bitmap& picture) {
  return t.FrameCount >= 1 && t.FrameWidth >= 1 && t.FrameHeight >= 1 &&
         t.FrameWidth <= picture.Width() &&
         int64_t{t.FrameCount} * t.FrameHeight == picture.Height() &&
         t.OffsetX >= -kMaxSheetOffset && t.OffsetX <= kMaxSheetOffset &&
         t.OffsetY >= -kMaxSheetOffset && t.OffsetY <= kMaxSheetOffset;
}

// The picture and trailer of a sprite or backdrop file, or nothing when the file is missing,
// unreadable, cut short, not an 8-bit BMP, or its frames do not fit its picture. A damaged
// file is treated like a missing one so that start-up goes on with the next file.
std::optional<SheetFile> ReadSheetFile(const std::filesystem::path& file) {
  const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(file, kMaxSheetFileBytes);
  if (!bytes || bytes->size() < kSheetTrailerSize) return std::nullopt;
  const std::size_t bmpSize = bytes->size() - kSheetTrailerSize;
  const SheetTrailer trailer = ReadSheetTrailer(bytes->data() + bmpSize);
  std::optional<Bitmap> picture = ReadBmp8({bytes->data(), bmpSize});
  if (!picture || picture->Empty() || !GeometryFits(trailer, *picture)) return std::nullopt;
  return SheetFile{trailer, std::move(*picture)};
}

// Undoes the colour coding of a sprite picture in place, leaving 0, the skip markers and every
// byte inside a skipped run as they are. Returns false when a marker's count bytes lie outside
// the frame's columns or its run would leave the picture. A run may end past the frame's last
// column: the row then ends in the middle of the skip, here as in the blitter.
bool DecodeSpriteRows(Bitmap& picture, int frameWidth) {
  const PixelPermutation permutation = MakePixelPermutation();
  for (int y = 0; y < picture.Height(); ++y) {
    uint8_t* row = picture.Row(y);
    for (int column = 0; column < frameWidth; ++column) {
      const uint8_t value = row[column];
      if (value == 0) continue;
      if (value != kSkipMarker) {
        row[column] = permutation.Inverse[value];
        continue;
      }
      if (column + 2 >= frameWidth) return false;
      const int count = ReadUint16LE(row + column + 1);
      if (column + count >= picture.Width()) return false;
      column += count;
    }
  }
  return true;
}

void Adopt(SpriteSheet& sheet, SheetFile&& file) {
  sheet.FrameCount = file.Trailer.FrameCount;
  sheet.FrameWidth = file.Trailer.FrameWidth;
  sheet.FrameHeight = file.Trailer.FrameHeight;
  sheet.OffsetX = file.Trailer.OffsetX;
  sheet.OffsetY = file.Trailer.OffsetY;
  sheet.Picture = std::move(file.Picture);
}

}  // namespace

// A file that fails any check leaves the sheet unloaded with its earlier geometry, so that a
// damaged trailer never reaches the callers that compute with it.
void LoadSpriteSheet(SpriteSheet& sheet, const std::filesystem::path& file) {
  if (sheet.Loaded) return;
  sheet.SkipCoded = false;
  sheet.Picture.Clear();
  std::optional<SheetFile> sheetFile = ReadSheetFile(file);
  if (!sheetFile || !DecodeSpriteRows(sheetFile->Picture, sheetFile->Trailer.FrameWidth)) return;
  Adopt(sheet, std::move(*sheetFile));
  sheet.SkipCoded = true;
  sheet.DrawMode = kDrawNormal;
  sheet.Loaded = true;
}

void LoadBackdrop(SpriteSheet& sheet, const std::filesystem::path& file) {
  if (sheet.Loaded) return;
  sheet.SkipCoded = false;
  sheet.Picture.Clear();
  std::optional<SheetFile> sheetFile = ReadSheetFile(file);
  if (!sheetFile) return;
  Adopt(sheet, std::move(*sheetFile));
  sheet.DrawMode = kDrawOpaque;
  sheet.Loaded = true;
}

void ReleaseSheet(SpriteSheet& sheet) {
  if (!sheet.Loaded) return;
  sheet.Picture.Clear();
  sheet.Loaded = false;
  sheet.SkipCoded = false;
}

}  // namespace kv
