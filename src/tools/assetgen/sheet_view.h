#pragma once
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

}  // namespace kv::art
