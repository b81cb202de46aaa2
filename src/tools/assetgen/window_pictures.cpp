// Title.bg and Start.bg, the two pictures the window starts with: the title (the name of the
// game over a little island of the maze where John meets his friends) and the start page (what
// the cells do, with every tile named, and the keys).
#include <string_view>
#include <vector>

#include "game/playfield.h"
#include "game/tile_placement.h"
#include "graphics/sprite_sheet.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/scenery.h"
#include "tools/assetgen/sheet_view.h"

namespace kv::art {

namespace {

struct IslandCell {
  int column, row, tile;
  int32_t item;  // an item code, 0 for none
};

// The frame each kind of item shows on the island, by item code.
constexpr int kIslandItemFrame[] = {0, 1, 1, 3, 7, 2, 4};

// Draws cells with the game's own maze drawing, shifted down by dy, items on their tiles and
// John on (johnColumn, johnRow).
void DrawIsland(Bitmap& b, const AssetCatalogue& drawn, const std::vector<IslandCell>& cells,
                int dy, int johnColumn, int johnRow) {
  for (int column = 10; column >= 1; --column)
    for (int row = 1; row <= 10; ++row)
      for (const IslandCell& cell : cells) {
        if (cell.column != column || cell.row != row) continue;
        const Spot corner = TileCorner(column, row);
        DrawSprite(drawn.brk09, cell.tile, b, corner.x, corner.y + dy);
        DrawItemFrame(drawn, b, cell.item, kIslandItemFrame[cell.item], column, row, dy);
      }
  const Spot anchor = FigureAnchor(johnColumn, johnRow, drawn.cbw.OffsetX, drawn.cbw.OffsetY);
  DrawFigure(drawn, b, 1, anchor.x, anchor.y + dy);
}

}  // namespace

SheetImage MakeTitlePicture(const GlyphFonts& fonts, const AssetCatalogue& drawn) {
  Bitmap b(kScreenWidth, kScreenHeight);
  PaintSky(b, 3);
  Blit(fonts.logo, b, (kScreenWidth - fonts.logo.Width()) / 2, 44);
  DrawArtTextCentred(b, fonts.cyan, kScreenWidth / 2, 118, "a maze among the stars");
  const std::vector<IslandCell> island = {
      {4, 4, 1, 0},  {4, 5, 1, 5}, {4, 6, 10, 0}, {5, 4, 1, 6},  {5, 5, 1, 0},  {5, 6, 18, 0},
      {6, 4, 20, 0}, {6, 5, 1, 0}, {6, 6, 1, 1},  {7, 5, 22, 4}, {7, 6, 21, 0}, {5, 7, 1, 2},
      {6, 7, 8, 0},  {3, 5, 7, 0}, {7, 4, 16, 3}, {4, 7, 11, 0},
  };
  DrawIsland(b, drawn, island, 60, 5, 5);
  DrawArtTextCentred(b, fonts.yellow, kScreenWidth / 2, 360, "press any key");
  DrawCaptionStrip(b, fonts);
  return FullScreen(std::move(b));
}

SheetImage MakeStartPage(const GlyphFonts& fonts, const AssetCatalogue& drawn) {
  Bitmap b(kScreenWidth, kScreenHeight);
  PaintSky(b, 4);
  Blit(fonts.logoSmall, b, 14, 6);
  DrawArtTextCentred(b, fonts.white, kScreenWidth / 2, 48, "save the nine lost bubbles");
  // Every floor with its name, so that a player knows each tile at a glance.
  struct Legend {
    int tile;
    std::string_view name;
  };
  constexpr Legend kLegend[] = {
      {1, "floor"},      {0, "hole"},        {7, "key gap"},     {8, "key bridge"},
      {20, "crumbling"}, {16, "dark floor"}, {10, "jump pad"},   {11, "raft"},
      {15, "rotator"},   {19, "changer"},    {18, "teleporter"}, {21, "exit"},
  };
  for (int i = 0; i < 12; ++i) {
    const int x = 60 + (i % 2) * 290, y = 72 + (i / 2) * 42;
    if (kLegend[i].tile == 0) {
      // A hole is no tile at all: only its outline is hinted at, dotted.
      for (int t = 0; t < 64; t += 4) {
        PutPixel(b, x + t, y + 16 - t / 2 + (t >= 32 ? t - 32 : 0), Shade(Ramp::Grey, 8));
        PutPixel(b, x + t, y + 16 + t / 2 - (t >= 32 ? t - 32 : 0), Shade(Ramp::Grey, 8));
      }
    } else {
      DrawSprite(drawn.brk09, kLegend[i].tile, b, x, y);
    }
    DrawArtText(b, fonts.yellow, x + 70, y + 12, kLegend[i].name);
  }
  // The keys: each arrow beside the letter that moves the same way (X left, Z up, C down,
  // D right).
  struct MoveKeys {
    int arrow;  // as DrawKeyCap draws it: 1 left, 2 up, 3 down, 4 right
    const char* letter;
  };
  constexpr MoveKeys kMoveKeys[] = {{1, "X"}, {2, "Z"}, {3, "C"}, {4, "D"}};
  constexpr int kPairGap = 10;
  int x = 70;
  for (const MoveKeys& keys : kMoveKeys) {
    DrawKeyCap(b, x, 340, 15, "", keys.arrow, fonts);
    DrawKeyCap(b, x + 17, 340, 15, keys.letter, 0, fonts);
    x += 34 + kPairGap;
  }
  x -= kPairGap;
  DrawArtText(b, fonts.label, x + 4, 342, "MOVE");
  DrawKeyCap(b, x + 60, 340, 15, "P", 0, fonts);
  DrawArtText(b, fonts.label, x + 80, 342, "PAUSE");
  DrawKeyCap(b, x + 150, 340, 15, "E", 0, fonts);
  DrawArtText(b, fonts.label, x + 170, 342, "QUIT");
  DrawArtTextCentred(b, fonts.green, kScreenWidth / 2, 372, "press any key");
  DrawCaptionStrip(b, fonts);
  return FullScreen(std::move(b));
}

}  // namespace kv::art
