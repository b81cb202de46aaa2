#include "tools/assetgen/preview_scenes.h"

#include <string>

#include "graphics/bitmap_font.h"
#include "graphics/sprite_sheet.h"
#include "tools/assetgen/art_geometry.h"
#include "tools/assetgen/preview.h"
#include "tools/assetgen/sheet_view.h"
#include "tools/png/png_file.h"

namespace kv::art {

namespace {

BitmapFont Font(const SheetImage& image) {
  BitmapFont font;
  font.Glyphs = AsSpriteSheet(image);
  return font;
}

// A maze that shows every floor and item, the figure on it, and a panel mid-game, drawn as
// the game draws its play screen.
Bitmap PlayScene(const AssetSet& s) {
  Bitmap b(kScreenWidth, kScreenHeight);
  const SpriteSheet field = AsSpriteSheet(s.field, kDrawOpaque);
  DrawSprite(field, 1, b, 0, 0);
  // Floor codes to tile frames as a level in the first style uses them.
  constexpr int kFloors[10][10] = {{1, 1, 1, 0, 2, 1, 1, 3, 0, 1}, {1, 0, 7, 7, 1, 0, 1, 1, 0, 11},
                                   {1, 0, 1, 4, 1, 9, 9, 1, 0, 1}, {8, 8, 8, 1, 0, 10, 10, 1, 5, 1},
                                   {1, 0, 6, 1, 1, 1, 0, 1, 1, 1}, {1, 1, 1, 0, 1, 2, 1, 1, 0, 1},
                                   {0, 0, 1, 1, 1, 1, 3, 0, 0, 1}, {1, 7, 1, 0, 8, 1, 1, 1, 1, 1},
                                   {1, 1, 1, 1, 1, 0, 1, 6, 0, 1}, {1, 0, 1, 3, 1, 1, 1, 1, 1, 1}};
  constexpr int kItems[10][10] = {{0, 5, 0, 0, 0, 6, 0, 0, 0, 4}, {1, 0, 0, 0, 0, 0, 2, 0, 0, 0},
                                  {0, 0, 3, 0, 0, 0, 0, 5, 0, 0}, {0, 0, 0, 6, 0, 0, 0, 0, 0, 0},
                                  {0, 0, 0, 0, 0, 5, 0, 0, 0, 1}, {0, 6, 0, 0, 0, 0, 0, 0, 0, 0},
                                  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 6, 0, 0},
                                  {5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 5, 0, 0, 0, 1, 0, 3, 0}};
  constexpr int kTileFrame[12] = {0, 1, 10, 11, 15, 19, 18, 20, 16, 7, 8, 21};
  const SpriteSheet tiles = AsSpriteSheet(s.tiles), heart = AsSpriteSheet(s.heart);
  const SpriteSheet key = AsSpriteSheet(s.key), clock = AsSpriteSheet(s.clock);
  const SpriteSheet coin = AsSpriteSheet(s.treasureA), gem = AsSpriteSheet(s.treasureB);
  const SpriteSheet bubble = AsSpriteSheet(s.captiveBubbles);
  const SpriteSheet shadow = AsSpriteSheet(s.shadow, kDrawDithered);
  const SpriteSheet figure = AsSpriteSheet(s.figure);
  const int hx = s.heart.OffsetX, hy = s.heart.OffsetY;
  for (int column = 10; column >= 1; --column)
    for (int row = 1; row <= 10; ++row) {
      const int floor = kFloors[row - 1][column - 1], item = kItems[row - 1][column - 1];
      const int frame = item == 4 ? 22 : kTileFrame[floor];
      const int dy = floor == 10 ? -2 : 0;
      if (frame > 0)
        DrawSprite(tiles, frame, b, 32 * (column + row) - 64, 16 * (row - column) + 202 + dy);
      const int X = 32 * (column + row), Y = 16 * (row - column), phase = 10 * column + row;
      switch (item) {
        case 1:
          DrawSprite(heart, phase % 6 + 1, b, hx + X - 352, hy + Y + 16);
          break;
        case 2:
          DrawSprite(key, phase % 10 + 1, b, hx + X - 361, hy + Y + 19);
          break;
        case 3:
          DrawSprite(clock, phase % 12 + 1, b, clock.OffsetX + X - 352, clock.OffsetY + Y + 15);
          break;
        case 4:
          DrawSprite(shadow, 2, b, hx + X - 410, hy + Y - 17);
          DrawSprite(bubble, 1 + 2 * 3, b, hx + X - 371, hy + Y - 35);
          break;
        case 5:
          DrawSprite(coin, phase % 16 + 1, b, hx + X - 353, hy + Y + 18);
          break;
        case 6:
          DrawSprite(gem, phase % 16 + 1, b, hx + X - 353, hy + Y + 13);
          break;
        default:
          break;
      }
    }
  // John walking from (3, 6) toward (4, 6), and standing on (6, 9).
  SpriteSheet lifted = shadow;
  lifted.OffsetY -= 2;  // as the catalogue loads it
  const auto john = [&](int column, int row, int frame) {
    const int x = 32 * (column + row) - figure.OffsetX - 109;
    const int y = 16 * (row - column) - figure.OffsetY + 134;
    DrawSprite(lifted, frame, b, x + lifted.OffsetX - 1, y + lifted.OffsetY);
    DrawSprite(figure, frame, b, x + figure.OffsetX - 1, y + figure.OffsetY);
  };
  john(3, 6, 6);
  john(6, 9, 1);
  // The panel as in the middle of a level.
  BitmapFont score = Font(s.fonts.menuWhite), yellow = Font(s.fonts.yellow);
  BitmapFont green = Font(s.fonts.green);
  DrawText(score, 15, 15, "1234567", b);
  DrawTextCentred(yellow, 71, 293, "10", b);
  FillBox(b, 154 - 40, 326, 40, 15, 51);
  DrawTextCentred(green, 71, 327, "21", b);
  SpriteSheet hearts = heart;
  hearts.DrawMode = kDrawDithered;
  for (int i = 0; i < 7; ++i) DrawSprite(hearts, kLivesHeart, b, 203 - 16 * i, 361);
  DrawSprite(AsSpriteSheet(s.panelOverlay), 1, b, s.panelOverlay.OffsetX, s.panelOverlay.OffsetY);
  const SpriteSheet rescued = AsSpriteSheet(s.rescuedBubbles);
  for (int i = 0; i < 9; ++i) {
    const Spot at = RescuedBubbleCorner(i);
    DrawSprite(rescued, i + 1, b, at.x, at.y);
  }
  return b;
}

Bitmap MenuScene(const AssetSet& s) {
  Bitmap b(kScreenWidth, kScreenHeight);
  DrawSprite(AsSpriteSheet(s.menu, kDrawOpaque), 1, b, 0, 0);
  SpriteSheet figure = AsSpriteSheet(s.figure);
  figure.DrawMode = kDrawShadow;
  DrawSprite(figure, 1, b, -28, 303);
  figure.DrawMode = kDrawNormal;
  DrawSprite(figure, 1, b, -34, 300);
  const char* items[] = {"Start", "Crack Level", "Story", "Winners", "Sound on", "Exit"};
  BitmapFont fonts[] = {Font(s.fonts.green),  Font(s.fonts.green), Font(s.fonts.yellow),
                        Font(s.fonts.yellow), Font(s.fonts.cyan),  Font(s.fonts.red)};
  BitmapFont big = Font(s.fonts.menuWhite);
  SpriteSheet bubble = AsSpriteSheet(s.captiveBubbles);
  const int selected = 2;
  for (int i = 1; i <= 6; ++i) {
    const int y = kMenuItemY[i - 1];
    if (i != selected) {
      DrawTextCentred(fonts[i - 1], 320, y, items[i - 1], b);
      continue;
    }
    big.Glyphs.DrawMode = kDrawShadow;
    DrawTextCentred(big, 326, y - 2, items[i - 1], b);
    big.Glyphs.DrawMode = kDrawNormal;
    DrawTextCentred(big, 320, y - 5, items[i - 1], b);
    const int hx = s.heart.OffsetX, hy = s.heart.OffsetY;
    bubble.DrawMode = kDrawShadow;
    DrawSprite(bubble, 2 * i + 1, b, hx - 380 + big.LastX + 6, hy + y - 234 + 3);
    bubble.DrawMode = kDrawNormal;
    DrawSprite(bubble, 2 * i + 1, b, hx - 380 + big.LastX, hy + y - 234);
    const int r = big.LastX + big.LastWidth;
    big.Glyphs.DrawMode = kDrawShadow;
    DrawText(big, r + 26, y - 2, "7", b);
    big.Glyphs.DrawMode = kDrawNormal;
    DrawText(big, r + 20, y - 5, "7", b);
  }
  DrawSprite(AsSpriteSheet(s.menuKeys), 2, b, s.menuKeys.OffsetX, s.menuKeys.OffsetY);
  // The preview: the play mock-up at a third of its size.
  const Bitmap play = PlayScene(s);
  for (int sy = 0; sy < 400; sy += 3)
    for (int sx = 0; sx < 640; sx += 3) PutPixel(b, 400 + sx / 3, 175 + sy / 3, play.Row(sy)[sx]);
  return b;
}

Bitmap TableScene(const AssetSet& s) {
  Bitmap b(kScreenWidth, kScreenHeight);
  DrawSprite(AsSpriteSheet(s.page, kDrawOpaque), 1, b, 0, 0);
  BitmapFont title = Font(s.fonts.titleWhite);
  title.Glyphs.DrawMode = kDrawShadow;
  DrawText(title, 131, 43, "Best Players", b);
  title.Glyphs.DrawMode = kDrawNormal;
  DrawText(title, 125, 40, "Best Players", b);
  BitmapFont rows[] = {Font(s.fonts.yellow), Font(s.fonts.cyan), Font(s.fonts.red),
                       Font(s.fonts.white)};
  BitmapFont shadowFont = Font(s.fonts.white);
  for (int r = 1; r <= 9; ++r) {
    std::string text = std::to_string(r) + " " + (r == 1 ? "CAPTAIN JOHN   " : "NOBODY         ");
    const std::string score = std::to_string(1000000 / r);
    text += std::string(12 - score.size() + 1, ' ') + score;
    FillBox(b, 95, 30 * r + 81, 450, 1, 8);
    FillBox(b, 110, 30 * r + 79, 4, 2, 8);
    if (1000000 / r > 999) FillBox(b, 498, 30 * r + 80, 4, 2, 8);
    if (1000000 / r > 999999) FillBox(b, 453, 30 * r + 80, 4, 2, 8);
    shadowFont.Glyphs.DrawMode = kDrawShadow;
    DrawTextCentred(shadowFont, 324, 30 * r + 67, text, b);
    DrawTextCentred(rows[std::min(r, 4) - 1], 320, 30 * r + 65, text, b);
    DrawTextCentred(shadowFont, 594, 30 * r + 67, std::to_string(12 - r), b);
    DrawTextCentred(rows[std::min(r, 4) - 1], 590, 30 * r + 65, std::to_string(12 - r), b);
  }
  return b;
}

}  // namespace

bool WritePreviews(const std::filesystem::path& folder, const AssetSet& set) {
  bool ok = true;
  for (const PictureFile& file : PictureFiles(set)) {
    const SheetImage& image = *file.image;
    const int columns =
        image.FrameWidth > 300 ? 1 : std::min(image.FrameCount, 640 / (image.FrameWidth + 1));
    const Bitmap sheet = file.kind == FileKind::Backdrop
                             ? image.Picture
                             : ContactSheet(image, std::max(columns, 1), 21, 19);
    ok = WritePalettedAsRgbPng(folder / (std::string(file.name) + ".png"), sheet,
                         image.FrameWidth <= 80 ? 3 : 1) &&
         ok;
  }
  ok = WritePalettedAsRgbPng(folder / "play.png", PlayScene(set), 1) && ok;
  ok = WritePalettedAsRgbPng(folder / "menu.png", MenuScene(set), 1) && ok;
  ok = WritePalettedAsRgbPng(folder / "best_players.png", TableScene(set), 1) && ok;
  return ok;
}

}  // namespace kv::art
