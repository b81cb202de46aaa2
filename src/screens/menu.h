#pragma once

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

// Enters the main menu: composed off-screen without a highlight, dissolved in. The highlight
// stays on the item chosen last.
void ShowMenu(PlayState& game, Machinery& machine);
// Redraws the menu with the highlighted item (and, on Crack Level, the chosen level and its
// preview), follows the pointer and the keys, and carries out the chosen item; Exit it leaves to
// the window.
[[nodiscard]] MenuRequest MenuFrame(PlayState& game, Machinery& machine);

}  // namespace kv
