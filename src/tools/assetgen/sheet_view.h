#pragma once
#include <utility>

#include "graphics/sprite_sheet.h"
#include "tools/picture_writers/picture_writers.h"

namespace kv::art {

// Copies the frames and their placement from one kind of sheet record to the other.
template <typename From, typename To>
void CopyFrames(const From& from, To& to) {
  to.FrameCount = from.FrameCount;
  to.FrameWidth = from.FrameWidth;
  to.FrameHeight = from.FrameHeight;
  to.OffsetX = from.OffsetX;
  to.OffsetY = from.OffsetY;
  to.Picture = from.Picture;
}

// A picture being built, as the game's sheet record, so that the builder composes its
// screens with the game's own blitter.
inline SpriteSheet AsSpriteSheet(const SheetImage& image, uint16_t mode = kDrawNormal) {
  SpriteSheet sheet;
  CopyFrames(image, sheet);
  sheet.Loaded = true;
  sheet.DrawMode = mode;
  return sheet;
}

// A whole-screen picture as a sheet of one frame.
inline SheetImage FullScreen(Bitmap picture) {
  SheetImage sheet;
  sheet.FrameWidth = picture.Width();
  sheet.FrameHeight = picture.Height();
  sheet.Picture = std::move(picture);
  return sheet;
}

// A sheet of the catalogue as its file stores it.
inline SheetImage AsSheetImage(const SpriteSheet& sheet) {
  SheetImage image;
  CopyFrames(sheet, image);
  return image;
}

}  // namespace kv::art
