/*
 * Turns a built asset set into PNG files for viewing. WritePreviews first writes each picture of
 * the set, either whole or as a contact sheet, and then three composed scenes. The play and menu
 * scenes fill a fresh game state and machine and let the game's drawing code render into the
 * machine's screen buffer, while the best players page is put together here from sprite, text and
 * box calls. The scenes share nothing but the asset set, so their order does not matter.
 */
#include "tools/assetgen/preview_scenes.h"

#include <string>

#include "game/machinery.h"
#include "game/play_state.h"
#include "game/playfield.h"
#include "game/status_panel.h"
#include "game/tile_placement.h"
#include "graphics/bitmap_font.h"
#include "graphics/sprite_sheet.h"
#include "screens/menu.h"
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

// A maze that shows every floor and item, the figure on it, and a panel mid-game, drawn by
// the game's own playfield and panel.
Bitmap PlayScene(const AssetSet& s) {
  // Row by row, each cell's floor code (in hexadecimal) and, after the space, its item code.
  constexpr const char* kMaze[kGridSize] = {
      "1110211301 0500060004", "107710110b 1000002000", "1014199101 0030000500",
      "88810aa151 0006000000", "1061110111 0000050001", "1110121101 0600000000",
      "0011113001 0000000000", "1710811111 0000000600", "1111101601 5000000000",
      "1013111111 0050001030",
  };
  Machinery machine;
  machine.assets = AsDrawn(s.catalogue);
  PlayState game;
  for (int row = 1; row <= kGridSize; ++row)
    for (int column = 1; column <= kGridSize; ++column) {
      // A row string holds the floor codes, a space and then the item codes, so with a grid of 10
      // the item of column 1 is at index 11. Floor 'b' becomes 11; item codes are decimal digits
      // only.
      const char floor = kMaze[row - 1][column - 1];
      game.grid.FloorLayer.At(column, row) = floor >= 'a' ? floor - 'a' + 10 : floor - '0';
      game.grid.ItemLayer.At(column, row) = kMaze[row - 1][kGridSize + column] - '0';
    }
  // A third of the way through level 10, with seven lives and three bubbles rescued.
  game.grid.TimeLimit = 30;
  game.LevelTicks = 180;
  game.progress.Score = 1234567;
  game.progress.Level = 10;
  game.progress.Lives = 7;
  game.progress.Bubbles = 3;
  // The playfield goes first, as the figures are drawn over it in the same screen buffer.
  DrawPlayfield(game, machine);
  // John walking from (3, 6) toward (4, 6), and standing on (6, 9).
  Bitmap& b = machine.screen.ScreenBuffer;
  const auto john = [&](int column, int row, int frame) {
    const SpriteSheet& figure = machine.assets.cbw;
    const ScreenSpot anchor = FigureAnchor(column, row, figure.OffsetX, figure.OffsetY);
    DrawFigure(machine.assets, b, frame, anchor.x, anchor.y);
  };
  john(3, 6, 6);
  john(6, 9, 1);
  DrawStatusPanel(game, machine);
  return b;
}

// The menu with Crack Level highlighted on level 7 and its preview, drawn by the game's menu.
Bitmap MenuScene(const AssetSet& s) {
  Machinery machine;
  machine.assets = AsDrawn(s.catalogue);
  PlayState game;
  game.GameState = kStateMenu;
  game.MenuSelection = kMenuCrackLevel;
  game.ChosenLevel = 7;
  game.SoundEnabled = 1;
  // The state above has to be complete before this call, because a single frame is run and its
  // screen buffer is the result.
  MenuFrame(game, machine);
  return machine.screen.ScreenBuffer;
}

Bitmap TableScene(const AssetSet& s) {
  Bitmap b(kScreenWidth, kScreenHeight);
  DrawSprite(AsDrawn(s.catalogue).menuBA7, 1, b, 0, 0);
  BitmapFont title = Font(s.fonts.titleWhite);
  // Each text is drawn twice, the shadow first and a few pixels down and right, so that the normal
  // pass covers the overlap.
  title.Glyphs.DrawMode = kDrawShadow;
  DrawText(title, 131, 43, "Best Players", b);
  title.Glyphs.DrawMode = kDrawNormal;
  DrawText(title, 125, 40, "Best Players", b);
  BitmapFont rows[] = {Font(s.fonts.yellow), Font(s.fonts.cyan), Font(s.fonts.red),
                       Font(s.fonts.white)};
  BitmapFont shadowFont = Font(s.fonts.white);
  for (int r = 1; r <= 9; ++r) {
    // Both names are padded to 15 characters and the score to 13, so each row is 30 characters
    // long and the centred rows line up.
    std::string text = std::to_string(r) + " " + (r == 1 ? "CAPTAIN JOHN   " : "NOBODY         ");
    const std::string score = std::to_string(1000000 / r);
    text += std::string(12 - score.size() + 1, ' ') + score;
    FillBox(b, 95, 30 * r + 81, 450, 1, 8);
    FillBox(b, 110, 30 * r + 79, 4, 2, 8);
    // Small marks that group the score's digits in threes. The second appears only in row 1, whose
    // 1000000 has seven digits; row 2 has 500000.
    if (1000000 / r > 999) FillBox(b, 498, 30 * r + 80, 4, 2, 8);
    if (1000000 / r > 999999) FillBox(b, 453, 30 * r + 80, 4, 2, 8);
    shadowFont.Glyphs.DrawMode = kDrawShadow;
    DrawTextCentred(shadowFont, 324, 30 * r + 67, text, b);
    // Rows 1 to 3 take yellow, cyan and red; from row 4 on the index stays at 3, white.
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
    const SheetImage& image = file.image;
    // As many columns as fit in 640 pixels with the grid gap: frames 40 wide give 640 / 41 = 15,
    // or fewer if the sheet has fewer frames. The later max keeps ContactSheet from dividing by
    // zero on a sheet without frames.
    const int columns =
        image.FrameWidth > 300 ? 1 : std::min(image.FrameCount, 640 / (image.FrameWidth + 1));
    const bool whole = file.kind == DataKind::kBackdrop || file.kind == DataKind::kWindowPicture;
    const Bitmap sheet = whole ? image.Picture : ContactSheet(image, std::max(columns, 1), 21, 19);
    // The write stands before "&& ok" so that it still runs after an earlier failure; one bad file
    // does not stop the others.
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
