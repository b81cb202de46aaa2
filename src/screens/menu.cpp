#include "screens/menu.h"

#include <array>
#include <string_view>

#include "game/decimal_text.h"
#include "game/levels.h"
#include "game/machinery.h"
#include "game/play_sounds.h"
#include "game/play_state.h"
#include "game/playfield.h"
#include "game/start_game.h"
#include "graphics/dissolve.h"
#include "screens/best_players_screen.h"
#include "screens/best_players_store.h"
#include "screens/story.h"

namespace kv {

namespace {

struct MenuEntry {
  std::string_view text;
  int x;
  int y;
  int fontCode;
};

constexpr std::array<MenuEntry, 6> kMenuItems = {{
    {"Start", 320, kMenuItemY[0], 1},
    {"Crack Level", 320, kMenuItemY[1], 1},
    {"Story", 320, kMenuItemY[2], 2},
    {"Winners", 320, kMenuItemY[3], 2},
    {"Sound", 320, kMenuItemY[4], 4},  // shown as "Sound on" or "Sound off"
    {"Exit", 320, kMenuItemY[5], 3},
}};

const MenuEntry& Entry(int item) { return kMenuItems[item - 1]; }

std::string_view ItemText(const PlayState& game, int item) {
  if (item == kMenuSound) return game.SoundEnabled != 0 ? "Sound on" : "Sound off";
  return Entry(item).text;
}

BitmapFont& ItemFont(AssetCatalogue& assets, int fontCode) {
  switch (fontCode) {
    case 1:
      return assets.fnt6SGB;
    case 2:
      return assets.fnt6SYB;
    case 3:
      return assets.fnt6SRB;
    case 4:
      return assets.fnt6SCB;
    default:
      return assets.fnt6SWB;
  }
}

// The pointer's band of an item: the width of the menu and a little above and below the text.
bool InItemBand(int item, int x, int y) {
  const int itemY = Entry(item).y;
  return x >= 101 && x <= 539 && y >= itemY - 9 && y <= itemY + 24;
}

// The figure in the lower left, with its shadow; now and then it blinks.
void DrawCornerFigure(PlayState& game, Machinery& machine, Bitmap& target) {
  SpriteSheet& figure = machine.assets.cbw;
  {
    ScopedDrawMode shadow(figure, kDrawShadow);
    DrawSprite(figure, 1, target, kMenuFigureShadowCorner.x, kMenuFigureShadowCorner.y);
  }
  DrawSprite(figure, game.random.Next(100) == 0 ? 2 : 1, target, kMenuFigureCorner.x,
             kMenuFigureCorner.y);
}

void DrawMenuBackground(PlayState& game, Machinery& machine, Bitmap& target) {
  const SpriteSheet& backdrop = machine.assets.menuBG7;
  DrawSprite(backdrop, 1, target, backdrop.OffsetX, backdrop.OffsetY);
  DrawCornerFigure(game, machine, target);
}

// The highlighted item: its text in the large font with a shadow, and its own decoration
// beside it, placed from the item sprites' offsets, the shadow as a separate pass.
void DrawHighlightedItem(PlayState& game, Machinery& machine, int item, Bitmap& target) {
  const MenuEntry& entry = Entry(item);
  BitmapFont& font = machine.assets.fnt6MWB;
  {
    ScopedDrawMode shadow(font.Glyphs, kDrawShadow);
    DrawTextCentred(font, entry.x + 6, entry.y - 2, ItemText(game, item), target);
  }
  DrawTextCentred(font, entry.x, entry.y - 5, ItemText(game, item), target);
  SpriteSheet& decoration = machine.assets.cbxxx;
  const ScreenSpot corner = MenuDecorationCorner(machine.assets.heart.OffsetX,
                                                 machine.assets.heart.OffsetY, font.LastX, entry.y);
  const int x = corner.x;
  const int y = corner.y;
  auto frame = [&] { return game.random.Next(100) == 0 ? 2 * item + 2 : 2 * item + 1; };
  {
    ScopedDrawMode shadow(decoration, kDrawShadow);
    DrawSprite(decoration, frame(), target, x + 6, y + 3);
  }
  DrawSprite(decoration, frame(), target, x, y);
}

// Crack Level: Left and Right choose the level, whose number stands after the item's text, and
// the chosen level, loaded as a homework level, is shown at a third of its size.
void DrawCrackLevel(PlayState& game, Machinery& machine, Bitmap& target) {
  KeyTable& keys = game.keys;
  // In 64 bits: the level comes from the file unchecked and may lie at either end of the range.
  int64_t chosen = game.ChosenLevel;
  if (keys.IsKeyDown(kKeyLeft)) {
    --chosen;
    game.FrameTicks = 0;
  } else if (keys.IsKeyDown(kKeyRight)) {
    ++chosen;
    game.FrameTicks = 0;
  }
  if (chosen < 1) chosen = game.grid.LevelCount;
  if (chosen > game.grid.LevelCount) chosen = 1;
  game.ChosenLevel = static_cast<int32_t>(chosen);
  // A held arrow steps once per key event (its repeats), not once per frame.
  keys.SetKeyUp(kKeyRight);
  keys.SetKeyUp(kKeyLeft);

  BitmapFont& font = machine.assets.fnt6MWB;
  const int right = font.LastX + font.LastWidth;
  const int y = Entry(kMenuCrackLevel).y;
  const DecimalText number(game.ChosenLevel);
  {
    ScopedDrawMode shadow(font.Glyphs, kDrawShadow);
    DrawText(font, right + 26, y - 2, number.View(), target);
  }
  DrawText(font, right + 20, y - 5, number.View(), target);

  game.progress.Level = game.ChosenLevel;
  game.progress.Homework = true;
  LoadLevel(game);
  StartLevel(game);
  {
    ComposeOffScreen offScreen(machine.screen);
    Bitmap& picture = *machine.screen.DrawTarget;
    const SpriteSheet& field = machine.assets.field9;
    DrawSprite(field, 1, picture, field.OffsetX, field.OffsetY);
    DrawGrid(game, machine, 0, game.grid.FloorLayer, game.grid.ItemLayer);
    DrawText(font, 20, 20, game.grid.LevelName, picture);
  }
  game.progress.Homework = true;

  // One pixel in three each way, unfiltered: 214 x 134.
  const Bitmap& full = machine.screen.EffectBuffer;
  Bitmap& screen = machine.screen.ScreenBuffer;
  for (int sy = 0; sy < kScreenHeight; sy += 3) {
    const uint8_t* from = full.Row(sy);
    uint8_t* to = screen.Row(kMenuPreviewCorner.y + sy / 3) + kMenuPreviewCorner.x;
    for (int sx = 0; sx < kScreenWidth; sx += 3) to[sx / 3] = from[sx];
  }
}

MenuRequest ActivateItem(PlayState& game, Machinery& machine) {
  switch (game.MenuSelection) {
    case kMenuStory:
      ShowStory(game, machine);
      break;
    case kMenuWinners:
      ShowBestPlayers(game, machine);
      break;
    case kMenuSound:
      // The switch is saved with the table at once.
      if (game.SoundEnabled != 0) {
        game.SoundEnabled = 0;
        StopSound(machine.sound);
      } else {
        game.SoundEnabled = 1;
        PlayLooped(machine.sound, game.SoundEnabled, kSoundMenuMusic);
      }
      SortBestPlayers(game, machine);
      break;
    case kMenuExit:
      return MenuRequest::kEndProgram;
    case kMenuStart:
      StartGameAt(game, machine, 1, /*homework=*/false);
      break;
    case kMenuCrackLevel:
      StartGameAt(game, machine, game.ChosenLevel, /*homework=*/true);
      break;
    default:
      break;
  }
  return MenuRequest::kNone;
}

}  // namespace

void ShowMenu(PlayState& game, Machinery& machine) {
  game.NewEntryRank = 0;
  // Where the pointer rests from before chooses nothing: only a motion made over the menu (or a
  // click, which brings its own point) does, so Enter starts what the keys chose.
  game.MouseX = -1;
  game.MouseY = -1;
  game.GameState = kStateMenu;
  Bitmap& page = machine.screen.EffectBuffer;
  DrawMenuBackground(game, machine, page);
  for (int item = kMenuStart; item <= kMenuExit; ++item)
    DrawTextCentred(ItemFont(machine.assets, Entry(item).fontCode), Entry(item).x, Entry(item).y,
                    ItemText(game, item), page);
  DissolveToScreen(machine.screen);
  ForgetKeys(game);
}

MenuRequest MenuFrame(PlayState& game, Machinery& machine) {
  // The pointer selects only after it has moved since it last selected.
  for (int item = kMenuStart; item <= kMenuExit; ++item) {
    if (InItemBand(item, game.MouseX, game.MouseY)) {
      game.MenuSelection = item;
      game.MouseX = -1;
      game.MouseY = -1;
      break;
    }
  }
  Bitmap& target = *machine.screen.DrawTarget;
  DrawMenuBackground(game, machine, target);
  if (game.MenuSelection < kMenuStart) game.MenuSelection = kMenuExit;
  if (game.MenuSelection > kMenuExit) game.MenuSelection = kMenuStart;
  const SpriteSheet& keyHints = machine.assets.keybrd2;
  for (int item = kMenuStart; item <= kMenuExit; ++item) {
    const MenuEntry& entry = Entry(item);
    if (item != game.MenuSelection) {
      DrawTextCentred(ItemFont(machine.assets, entry.fontCode), entry.x, entry.y,
                      ItemText(game, item), target);
      continue;
    }
    DrawHighlightedItem(game, machine, item, target);
    if (item != kMenuCrackLevel) {
      DrawSprite(keyHints, 1, target, keyHints.OffsetX, keyHints.OffsetY);
    } else {
      DrawSprite(keyHints, 2, target, keyHints.OffsetX, keyHints.OffsetY);
      DrawCrackLevel(game, machine, target);
    }
  }
  KeyTable& keys = game.keys;
  MenuRequest request = MenuRequest::kNone;
  if (keys.IsKeyDown(kKeyE))
    game.MenuSelection = kMenuExit;
  else if (keys.IsKeyDown(kKeyDown))
    ++game.MenuSelection;
  else if (keys.IsKeyDown(kKeyUp))
    --game.MenuSelection;
  else if (keys.IsKeyDown(kKeySpace) || keys.IsKeyDown(kKeyEnter))
    request = ActivateItem(game, machine);
  if (keys.AnyKeyDown()) keys.ClearKeys();
  return request;
}

}  // namespace kv
