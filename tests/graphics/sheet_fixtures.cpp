/*
 * Builds the pictures, sheets and file bytes that the graphics tests share, and renders sheets so
 * that they can be compared. The two DrawnFrames overloads lay out a loaded sheet and a plain
 * picture alike, so their pixels can be compared directly through PixelsOf. CraftBmp writes a BMP
 * by hand and RawSheetFile appends a trailer to it, which lets a test store bytes as they are,
 * without the encoders. SheetOf makes a loaded sheet with no file at all.
 */
#include "graphics/sheet_fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "base/bytes.h"
#include "graphics/copy_loops.h"
#include "graphics/sprite_file_format.h"
#include "graphics/sprite_sheet.h"

namespace kv::testing {

// Relies on the rows lying one after another in memory without padding, so that one range covers
// the picture.
std::vector<uint8_t> PixelsOf(const Bitmap& picture) {
  const std::size_t size = static_cast<std::size_t>(picture.Width()) * picture.Height();
  return {picture.Pixels(), picture.Pixels() + size};
}

// The first row sets the width. There must be at least one row, and no row may be shorter than the
// first; extra values in a longer row are ignored.
Bitmap PictureOf(const std::vector<std::vector<uint8_t>>& rows) {
  Bitmap picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) picture.Row(y)[x] = rows[y][x];
  return picture;
}

SheetImage PatternedSheet(int frameCount, int frameWidth, int frameHeight, uint32_t seed) {
  SheetImage sheet;
  sheet.FrameCount = frameCount;
  sheet.FrameWidth = frameWidth;
  sheet.FrameHeight = frameHeight;
  // The offsets differ in sign and size, so swapping them or losing the sign on the way through a
  // file would show.
  sheet.OffsetX = -7;
  sheet.OffsetY = 13;
  sheet.Picture.Resize(frameWidth, frameCount * frameHeight);
  // The standard fixes the sequence of mt19937, so equal seeds and sizes give equal sheets.
  std::mt19937 random(seed);
  for (int y = 0; y < sheet.Picture.Height(); ++y) {
    uint8_t* row = sheet.Picture.Row(y);
    int x = 0;
    while (x < frameWidth) {
      // Alternate a transparent run and a run of colours, each of a random length.
      const int gap = static_cast<int>(random() % static_cast<uint32_t>(frameWidth + 2));
      // For width 16 the gap is 0 to 17: at 0 two colour runs join, and at 16 or more the rest of
      // the row is transparent.
      for (int i = 0; i < gap && x < frameWidth; ++i) row[x++] = 0;
      // At least 1, so x advances even after a gap of 0 and the loop ends. The colours are 1 + (0
      // to 253), which avoids both transparent 0 and marker 255.
      const int solid = 1 + static_cast<int>(random() % 6);
      for (int i = 0; i < solid && x < frameWidth; ++i)
        row[x++] = static_cast<uint8_t>(1 + random() % 254);
    }
  }
  return sheet;
}

Bitmap DrawnFrames(const SpriteSheet& sheet, uint8_t background) {
  Bitmap target(sheet.FrameWidth, sheet.FrameCount * sheet.FrameHeight);
  FillBox(target, 0, 0, target.Width(), target.Height(), background);
  // DrawSprite counts frames from 1, so frame 3 of height 10 lands at row 20.
  for (int frame = 1; frame <= sheet.FrameCount; ++frame)
    DrawSprite(sheet, frame, target, 0, (frame - 1) * sheet.FrameHeight);
  return target;
}

Bitmap DrawnFrames(const Bitmap& plain, int frameCount, int frameHeight, uint8_t background) {
  Bitmap target(plain.Width(), plain.Height());
  FillBox(target, 0, 0, target.Width(), target.Height(), background);
  // This loop counts from 0, because it addresses rows of the plain picture and not sprite frames.
  for (int frame = 0; frame < frameCount; ++frame)
    CopyTransparent(plain, 0, frame * frameHeight, plain.Width(), frameHeight, target, 0,
                    frame * frameHeight);
  return target;
}

std::vector<uint8_t> CraftBmp(const Bitmap& picture, const BmpLayout& layout) {
  const auto width = static_cast<uint32_t>(picture.Width());
  const auto height = static_cast<uint32_t>(picture.Height());
  // BMP rows are padded to a multiple of 4 bytes: width 17 gives 20, width 16 stays 16.
  const uint32_t stride = (width + 3) & ~3u;
  // With the default layout this is 14 + 40 + 4 * 256 = 1078.
  const uint32_t pixelOffset = 14 + layout.InfoSize + 4 * layout.Colours;
  uint32_t size = pixelOffset + stride * height;
  if (!layout.LastRowPadding) size -= stride - width;
  // Header fields not written below stay 0, among them the compression field, where 0 means
  // uncompressed.
  std::vector<uint8_t> bytes(size, 0);
  uint8_t* p = bytes.data();
  p[0] = 'B';
  p[1] = 'M';
  WriteInt32LE(p + 2, static_cast<int32_t>(size));
  WriteInt32LE(p + 10, static_cast<int32_t>(pixelOffset));
  WriteInt32LE(p + 14, static_cast<int32_t>(layout.InfoSize));
  WriteInt32LE(p + 18, static_cast<int32_t>(width));
  // A negative height is how a BMP says that its rows run from top to bottom.
  WriteInt32LE(p + 22,
               layout.TopDown ? -static_cast<int32_t>(height) : static_cast<int32_t>(height));
  p[26] = 1;  // planes
  p[28] = 8;  // bits per pixel
  WriteInt32LE(p + 34, static_cast<int32_t>(stride * height));
  WriteInt32LE(p + 46, static_cast<int32_t>(layout.Colours));
  // Fill the colour table and the rest of a large header with bytes a reader must not use.
  for (uint32_t i = 54; i < pixelOffset; ++i) p[i] = static_cast<uint8_t>(i * 31);
  for (uint32_t y = 0; y < height; ++y) {
    // Without TopDown the rows are stored from the bottom up: in a picture of height 4, row 0 goes
    // to stored row 3.
    const uint32_t storedRow = layout.TopDown ? y : height - 1 - y;
    uint8_t* row = p + pixelOffset + stride * storedRow;
    std::copy(picture.Row(static_cast<int>(y)), picture.Row(static_cast<int>(y)) + width, row);
    // Padding bytes that a reader taking them as pixels would show.
    for (uint32_t x = width; x < stride && row + x < p + size; ++x) row[x] = 0xEE;
  }
  return bytes;
}

std::vector<uint8_t> RawSheetFile(const Bitmap& stored, int32_t frameCount, int32_t frameWidth,
                                  int32_t frameHeight, int32_t offsetX, int32_t offsetY) {
  std::vector<uint8_t> bytes = CraftBmp(stored, {});
  AppendSheetTrailer(bytes, {frameCount, frameWidth, frameHeight, offsetX, offsetY});
  return bytes;
}

// The picture is taken as it is, so skipCoded may be true only for pixels that already hold skip
// codes. frameCount must not be 0, and rows left over by the division belong to no frame.
SpriteSheet SheetOf(const Bitmap& picture, int frameCount, uint16_t drawMode, bool skipCoded) {
  SpriteSheet sheet;
  sheet.Loaded = true;
  sheet.SkipCoded = skipCoded;
  sheet.FrameCount = frameCount;
  sheet.FrameWidth = picture.Width();
  sheet.FrameHeight = picture.Height() / frameCount;
  sheet.Picture = picture;
  sheet.DrawMode = drawMode;
  return sheet;
}

}  // namespace kv::testing
