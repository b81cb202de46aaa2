// Menu_BG7.bg, Menu_BA7.bg and Keybrd2.cnz: the main menu's backdrop (the name of the game,
// open dark sky where the items stand, a frame waiting for the level preview, and a tile in
// the corner for John to stand on), the page behind the story, the best players and the name
// entry (a title line and a large plate of dark glass for the text), and the menu's key hints.
#include <cmath>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/scenery.h"
#include "tools/assetgen/sheet_view.h"

namespace kv::art {

namespace {

// Gold corner brackets round the level preview's place.
void PreviewBrackets(Bitmap& b) {
  const Box box = {kPreview.x - 3, kPreview.y - 3, kPreview.width + 6, kPreview.height + 6};
  const uint8_t gold = Shade(Ramp::Yellow, 13), dark = Shade(Ramp::Brown, 6);
  for (int corner = 0; corner < 4; ++corner) {
    const int x = corner % 2 == 0 ? box.x : box.Right() - 1;
    const int y = corner / 2 == 0 ? box.y : box.Bottom() - 1;
    const int sx = corner % 2 == 0 ? 1 : -1, sy = corner / 2 == 0 ? 1 : -1;
    for (int i = 0; i < 16; ++i) {
      for (int w = 0; w < 2; ++w) {
        PutPixel(b, x + sx * i, y + sy * w, gold);
        PutPixel(b, x + sx * w, y + sy * i, gold);
      }
      PutPixel(b, x + sx * i, y + sy * 2, dark);
      PutPixel(b, x + sx * 2, y + sy * i, dark);
    }
  }
}

void FloatingBubble(Bitmap& b, const SheetImage& bubbles, int look, int x, int y) {
  // The captive-bubble frames, drawn by their centre.
  const Spot anchor = Anchor(kBubbleCorner);
  const int frame = 2 * look + 1;
  for (int row = 0; row < bubbles.FrameHeight; ++row)
    for (int column = 0; column < bubbles.FrameWidth; ++column) {
      const uint8_t pixel = bubbles.Picture.Row((frame - 1) * bubbles.FrameHeight + row)[column];
      if (pixel != 0) PutPixel(b, x - anchor.x + column, y - (anchor.y - kBubbleLift) + row, pixel);
    }
}

}  // namespace

SheetImage MakeMenuBackdrop(const GlyphFonts& fonts) {
  Bitmap b(kScreenWidth, kScreenHeight);
  PaintSky(b, 1);
  Blit(fonts.logo, b, 16, 4);
  PreviewBrackets(b);
  const SheetImage bubbles = MakeCaptiveBubbles();
  FloatingBubble(b, bubbles, 2, 468, 58);
  FloatingBubble(b, bubbles, 5, 560, 74);
  FloatingBubble(b, bubbles, 0, 610, 128);
  // John's corner: the menu draws him at a fixed place, standing on this tile.
  const SheetImage tiles = MakeTiles();
  const Spot feet = {kMenuFigureCorner.x + kFoot.x, kMenuFigureCorner.y + kFoot.y};
  DrawTile(b, tiles, 1, feet.x - kTileWidth / 2 - 32, feet.y - kTileFaceHeight / 2 + 16);
  DrawTile(b, tiles, 1, feet.x - kTileWidth / 2, feet.y - kTileFaceHeight / 2);
  DrawTile(b, tiles, 1, feet.x - kTileWidth / 2 + 32, feet.y - kTileFaceHeight / 2 + 16);
  DrawCaptionStrip(b, fonts);
  return FullScreen(std::move(b));
}

SheetImage MakePageBackdrop(const GlyphFonts& fonts) {
  Bitmap b(kScreenWidth, kScreenHeight);
  PaintSky(b, 2);
  DrawPlate(b, kPageTextPlate, 3, true);
  const SheetImage bubbles = MakeCaptiveBubbles();
  FloatingBubble(b, bubbles, 0, 64, 54);
  FloatingBubble(b, bubbles, 3, 100, 34);
  FloatingBubble(b, bubbles, 6, 520, 56);
  FloatingBubble(b, bubbles, 1, 570, 48);
  FloatingBubble(b, bubbles, 8, 612, 62);
  DrawCaptionStrip(b, fonts);
  return FullScreen(std::move(b));
}

SheetImage MakeMenuKeyHints(const GlyphFonts& fonts) {
  // Frame 1 while any item but Crack Level is highlighted, frame 2 while Crack Level is.
  const Box box = kMenuKeyHints;
  std::vector<Bitmap> frames;
  for (int frame = 1; frame <= 2; ++frame) {
    Bitmap b(box.width, box.height);
    DrawPlate(b, {0, 0, box.width, box.height}, 3, true);
    int x = 8;
    const auto cap = [&](std::string_view label, int arrow, int width) {
      DrawKeyCap(b, x, 5, width, label, arrow, fonts);
      x += width + 2;
    };
    const auto word = [&](std::string_view text) {
      x += 4;
      DrawArtText(b, fonts.label, x, 7, text);
      x += static_cast<int>(text.size()) * 10 + 14;
    };
    cap("", 2, 15);
    cap("", 3, 15);
    word("CHOOSE");
    if (frame == 2) {
      cap("", 1, 15);
      cap("", 4, 15);
      word("LEVEL");
      cap("ENTER", 0, 54);
      word("PLAY");
    } else {
      cap("ENTER", 0, 54);
      word("SELECT");
      cap("E", 0, 15);
      word("EXIT");
    }
    frames.push_back(std::move(b));
  }
  return SheetOfFrames(frames, box.x, box.y);
}

}  // namespace kv::art
