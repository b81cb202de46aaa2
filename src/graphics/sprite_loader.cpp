#include <optional>
#include <string>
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

// Why the trailer's frames do not fit the picture, or empty when they do.
std::string GeometryDamage(const SheetTrailer& t, const Bmp8Layout& picture) {
  if (t.FrameCount < 1 || t.FrameWidth < 1 || t.FrameHeight < 1)
    return "the trailer gives no frames";
  if (t.FrameWidth > picture.Width) return "the frames are wider than the picture";
  if (int64_t{t.FrameCount} * t.FrameHeight != picture.Height)
    return "the frames' rows do not add up to the picture's height";
  if (t.OffsetX < -kMaxSheetOffset || t.OffsetX > kMaxSheetOffset || t.OffsetY < -kMaxSheetOffset ||
      t.OffsetY > kMaxSheetOffset)
    return "the placement offset is out of range";
  return {};
}

// The picture and trailer of a sprite or backdrop file, or nothing (and `damage` says why) when
// the bytes are cut short, not an 8-bit BMP, or its frames do not fit its picture. A damaged
// file is treated like a missing one so that start-up goes on with the next file. The frames
// are judged before the pixels are decoded, so a damaged file never has room made for them.
std::optional<SheetFile> ParseSheetFile(std::span<const uint8_t> bytes, std::string& damage) {
  if (bytes.size() < kSheetTrailerSize) {
    damage = "damaged: shorter than its trailer";
    return std::nullopt;
  }
  const std::size_t bmpSize = bytes.size() - kSheetTrailerSize;
  const SheetTrailer trailer = ReadSheetTrailer(bytes.data() + bmpSize);
  std::string why;
  const std::optional<Bmp8Layout> picture = ReadBmp8Layout(bytes.first(bmpSize), &why);
  if (picture) why = GeometryDamage(trailer, *picture);
  if (!why.empty()) {
    damage = "damaged: " + why;
    return std::nullopt;
  }
  return SheetFile{trailer, DecodeBmp8(*picture)};
}

// Undoes the colour coding of a sprite picture in place, leaving 0, the skip markers and every
// byte inside a skipped run as they are. Returns false when a marker's count bytes lie outside
// the frame's columns or its run would leave the picture. A run may end past the frame's last
// column: the row then ends in the middle of the skip, here as in the blitter.
bool DecodeSpriteRows(Bitmap& picture, int frameWidth) {
  // The same for every sheet, and costlier to make than a small sheet is to decode.
  static const PixelPermutation permutation = MakePixelPermutation();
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

// Bytes that fail any check leave the sheet unloaded with its earlier geometry, so that a
// damaged trailer never reaches the callers that compute with it.
std::string ReadSpriteSheet(SpriteSheet& sheet, std::span<const uint8_t> bytes) {
  if (sheet.Loaded) return {};
  sheet.SkipCoded = false;
  sheet.Picture.Clear();
  std::string damage;
  std::optional<SheetFile> sheetFile = ParseSheetFile(bytes, damage);
  if (!sheetFile) return damage;
  if (!DecodeSpriteRows(sheetFile->Picture, sheetFile->Trailer.FrameWidth))
    return "damaged: a skip run leaves its row";
  Adopt(sheet, std::move(*sheetFile));
  sheet.SkipCoded = true;
  sheet.DrawMode = kDrawNormal;
  sheet.Loaded = true;
  return {};
}

std::string ReadBackdrop(SpriteSheet& sheet, std::span<const uint8_t> bytes) {
  if (sheet.Loaded) return {};
  sheet.SkipCoded = false;
  sheet.Picture.Clear();
  std::string damage;
  std::optional<SheetFile> sheetFile = ParseSheetFile(bytes, damage);
  if (!sheetFile) return damage;
  Adopt(sheet, std::move(*sheetFile));
  sheet.DrawMode = kDrawOpaque;
  sheet.Loaded = true;
  return {};
}

namespace {

using SheetReader = std::string (*)(SpriteSheet&, std::span<const uint8_t>);

std::string LoadSheet(SpriteSheet& sheet, const std::filesystem::path& file, SheetReader read) {
  if (sheet.Loaded) return {};
  std::string refusal;
  const std::optional<std::vector<uint8_t>> bytes =
      ReadFileBytes(file, kMaxSheetFileBytes, &refusal);
  // A file that cannot be read leaves the sheet as no bytes at all would; the reason is the
  // file's, not the damage of the nothing read.
  const std::string damage =
      read(sheet, bytes ? std::span<const uint8_t>(*bytes) : std::span<const uint8_t>());
  return bytes ? damage : refusal;
}

}  // namespace

std::string LoadSpriteSheet(SpriteSheet& sheet, const std::filesystem::path& file) {
  return LoadSheet(sheet, file, ReadSpriteSheet);
}

std::string LoadBackdrop(SpriteSheet& sheet, const std::filesystem::path& file) {
  return LoadSheet(sheet, file, ReadBackdrop);
}

void ReleaseSheet(SpriteSheet& sheet) {
  if (!sheet.Loaded) return;
  sheet.Picture.Clear();
  sheet.Loaded = false;
  sheet.SkipCoded = false;
}

}  // namespace kv
