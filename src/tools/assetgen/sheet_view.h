#pragma once
#include <utility>

#include "graphics/sprite_sheet.h"
#include "tools/picture_writers/picture_writers.h"

namespace kv::art {

// A picture being built, as the game's sheet record, so that the builder composes its
// screens with the game's own blitter.
inline SpriteSheet AsSpriteSheet(const SheetImage& image, uint16_t mode = kDrawNormal) {
  SpriteSheet sheet;
  sheet.Loaded = true;
  sheet.FrameCount = image.FrameCount;
  sheet.FrameWidth = image.FrameWidth;
  sheet.FrameHeight = image.FrameHeight;
  sheet.OffsetX = image.OffsetX;
  sheet.OffsetY = image.OffsetY;
  sheet.Picture = image.Picture;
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
  image.FrameCount = sheet.FrameCount;
  image.FrameWidth = sheet.FrameWidth;
  image.FrameHeight = sheet.FrameHeight;
  image.OffsetX = sheet.OffsetX;
  image.OffsetY = sheet.OffsetY;
  image.Picture = sheet.Picture;
  return image;
}

}  // namespace kv::art
