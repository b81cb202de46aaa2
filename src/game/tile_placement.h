#pragma once
// Where the maze puts things on the screen: each cell's tile, the items that stand on it and
// the figure. The play screen, the level intro and the asset builder's pictures all place by
// these, so that a picture made for a place is drawn there.
#include <array>
#include <cstdint>

#include "game/screen_spot.h"

namespace kv {

// The point of a cell that its tile, its item and the figure on it are placed from.
constexpr ScreenSpot CellBase(int column, int row) {
  return {32 * (column + row), 16 * (row - column)};
}

// The top-left corner of a cell's tile, before any lift.
constexpr ScreenSpot TileCorner(int column, int row) {
  return {CellBase(column, row).x - 64, CellBase(column, row).y + 202};
}
// The key bridge stands this much higher than the other tiles.
inline constexpr int kKeyBridgeLift = 2;
// The brk09.cnz frame of each floor code as a level begins; the plain floor's follows the
// level's style.
inline constexpr std::array<int32_t, 12> kFloorTileFrames = {0,  1,  10, 11, 15, 19,
                                                             18, 20, 16, 7,  8,  21};
// A captive bubble's cell shows this tile, whatever its floor.
inline constexpr int32_t kBubbleTileFrame = 22;

// An item's frame goes to the cell's base plus this shift plus the offsets of the sheet that
// places it: Heart.cnz's for every item but the clock, which carries its own.
struct ItemPlace {
  int dx = 0;
  int dy = 0;
};
inline constexpr ItemPlace kHeartPlace = {-352, 16};
inline constexpr ItemPlace kKeyPlace = {-361, 19};
inline constexpr ItemPlace kClockPlace = {-352, 15};
inline constexpr ItemPlace kBubblePlace = {-371, -35};
inline constexpr ItemPlace kBubbleShadowPlace = {-410, -17};  // sh.cnz frame 2
inline constexpr ItemPlace kTreasureAPlace = {-353, 18};
inline constexpr ItemPlace kTreasureBPlace = {-353, 13};

constexpr ScreenSpot ItemCorner(ItemPlace place, int offsetX, int offsetY, int column, int row) {
  return {offsetX + CellBase(column, row).x + place.dx,
          offsetY + CellBase(column, row).y + place.dy};
}

// The figure's screen anchor on a cell, for a figure sheet with the given offsets; its frames
// go to the anchor plus (OffsetX - 1, OffsetY), so that the offsets cancel out.
constexpr ScreenSpot FigureAnchor(int column, int row, int offsetX, int offsetY) {
  return {CellBase(column, row).x - offsetX - 109, CellBase(column, row).y - offsetY + 134};
}

}  // namespace kv
