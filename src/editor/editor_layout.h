#pragma once
// Where the editor puts things on its screen. The maze stands where play draws it, so its
// cells are found from the game's own tile placement; the palette, the texts and the key hint
// fill the corners the diamond of the maze leaves free.
#include <optional>

#include "editor/editor_palette.h"
#include "game/level_grid.h"
#include "game/tile_placement.h"
#include "platform/window_events.h"

namespace kv {

struct EditorCell {
  int column = 1;
  int row = 1;
  bool operator==(const EditorCell&) const = default;
};

// A tile's top face: a diamond 64 pixels wide and 32 high from its corner.
inline constexpr int kTileFaceWidth = 64;
inline constexpr int kTileFaceHeight = 32;

// The cell whose top face holds the point, if any. A face's middle is at corner + (32, 16); in
// units of half a face along each screen axis a cell's middle is at (column + row, row - column),
// so rounding the point's coordinates back to column and row finds the face it lies in.
inline std::optional<EditorCell> CellAt(int x, int y) {
  const ScreenSpot corner = TileCorner(1, 1);
  const double across = (x - corner.x - kTileFaceWidth / 2.0) / (kTileFaceWidth / 2.0) + 2;
  const double down = (y - corner.y - kTileFaceHeight / 2.0) / (kTileFaceHeight / 2.0);
  const double column = (across - down) / 2;
  const double row = (across + down) / 2;
  const EditorCell cell{static_cast<int>(column + 0.5 + 100) - 100,
                        static_cast<int>(row + 0.5 + 100) - 100};
  if (!InsideGrid(cell.column, cell.row)) return std::nullopt;
  return cell;
}

// Palette icons: the game's tiles and items at half size. The floors in two rows at the top
// left, under the level's texts; the items in a row at the bottom left.
inline constexpr int kIconWidth = 32;
inline constexpr int kIconHeight = 32;
inline constexpr int kIconStep = 34;
inline constexpr int kFloorIconsPerRow = 6;

inline ScreenZone PaletteZone(int index) {
  if (index < 12)
    return {4 + index % kFloorIconsPerRow * kIconStep,
            54 + index / kFloorIconsPerRow * (kIconHeight + 2), kIconWidth, kIconHeight};
  return {4 + (index - 12) * kIconStep, 362, kIconWidth, kIconHeight};
}

inline std::optional<int> PaletteAt(int x, int y) {
  for (int index = 0; index < kEditorPaletteSize; ++index)
    if (PaletteZone(index).Contains(x, y)) return index;
  return std::nullopt;
}

// Texts in the game's small font (15 pixels a character, 18 high). The name and the facts go in
// the box that shows the score in play, the level's number and time where play shows them.
inline constexpr ScreenSpot kNameSpot = {14, 12};     // the level's name
inline constexpr ScreenSpot kFactsSpot = {14, 30};    // level N OF M, style
inline constexpr ScreenSpot kChosenSpot = {432, 32};  // the palette entry a click paints
inline constexpr ScreenSpot kHintSpot = {414, 329};   // the most used keys, in the key box
inline constexpr int kMessageTop = 236;               // a message, over the maze's lower half

// Two buttons under the chosen entry's name, in the corner above the maze's upper right edge:
// the check (V), and once a walkthrough is known, watching it (G).
inline constexpr ScreenZone kCheckZone = {432, 56, 200, 22};
inline constexpr ScreenZone kWatchZone = {432, 82, 200, 22};

}  // namespace kv
