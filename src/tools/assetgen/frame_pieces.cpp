// fr_up3.cnz, fr_dn2.cnz, fr_lf2.cnz, fr_rt2.cnz: the bezel round the playfield in four
// pieces. Field9.bg carries the same bezel; the level intro lays the pieces over the sliding
// mazes so that they pass behind the frame, and the pause lays the top piece, with the caption
// strip, over its scrambled picture.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/scenery.h"

namespace kv::art {

namespace {

// Cuts the part of a full-screen drawing that holds anything into a sheet placed where it was.
SheetImage Piece(const Bitmap& screen, const Box& box) {
  SheetImage sheet;
  sheet.FrameWidth = box.width;
  sheet.FrameHeight = box.height;
  sheet.OffsetX = box.x;
  sheet.OffsetY = box.y;
  sheet.Picture = Bitmap(box.width, box.height);
  for (int y = 0; y < box.height; ++y)
    for (int x = 0; x < box.width; ++x) sheet.Picture.Row(y)[x] = screen.Row(box.y + y)[box.x + x];
  return sheet;
}

}  // namespace

SheetImage MakeFrameTop(const GlyphFonts& fonts) {
  Bitmap b(kScreenWidth, kScreenHeight);
  DrawBezelTop(b);
  DrawCaptionStrip(b, fonts);
  return Piece(b, {0, 0, kScreenWidth, kNamePlate.height + 1});
}

SheetImage MakeFrameBottom() {
  Bitmap b(kScreenWidth, kScreenHeight);
  DrawBezelBottom(b);
  return Piece(b, {0, kScreenHeight - kBezel, kScreenWidth, kBezel});
}

SheetImage MakeFrameLeft() {
  Bitmap b(kScreenWidth, kScreenHeight);
  DrawBezelLeft(b);
  return Piece(b, {0, 0, kBezel, kScreenHeight});
}

SheetImage MakeFrameRight() {
  Bitmap b(kScreenWidth, kScreenHeight);
  DrawBezelRight(b);
  return Piece(b, {kScreenWidth - kBezel, 0, kBezel, kScreenHeight});
}

}  // namespace kv::art
