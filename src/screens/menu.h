#pragma once
#include <array>

#include "game/screen_spot.h"

namespace kv {

struct Machinery;
struct PlayState;

// Menu items, numbered as MenuSelection counts them.
enum MenuItem : int {
  kMenuStart = 1,
  kMenuCrackLevel = 2,
  kMenuStory = 3,
  kMenuWinners = 4,
  kMenuSound = 5,
  kMenuExit = 6,
};

// What a menu frame asks of the window.
enum class MenuRequest {
  kNone,
  kEndProgram,  // Exit: the window saves the table and ends the program
};

// Where the menu draws: the text line of each item (from the first), the corner figure and its
// shadow, and the top left of the chosen level's preview at a third of its size.
inline constexpr std::array<int, 6> kMenuItemY = {95, 135, 175, 215, 255, 295};
inline constexpr ScreenSpot kMenuFigureCorner = {-34, 300};
inline constexpr ScreenSpot kMenuFigureShadowCorner = {-28, 303};
inline constexpr ScreenSpot kMenuPreviewCorner = {400, 175};
// The highlighted item's decoration, placed by Heart.cnz's offsets and the left end (lastX) of
// the item's text on line itemY.
constexpr ScreenSpot MenuDecorationCorner(int heartOffsetX, int heartOffsetY, int lastX,
                                          int itemY) {
  return {heartOffsetX - 380 + lastX, heartOffsetY + itemY - 234};
}

// Enters the main menu: composed off-screen without a highlight, dissolved in. The highlight
// stays on the item chosen last.
void ShowMenu(PlayState& game, Machinery& machine);
// Redraws the menu with the highlighted item (and, on Crack Level, the chosen level and its
// preview), follows the pointer and the keys, and carries out the chosen item; Exit it leaves to
// the window.
MenuRequest MenuFrame(PlayState& game, Machinery& machine);

}  // namespace kv
