#pragma once
// Where the game draws each picture, and therefore where each picture must put its content.
// Every frame size, offset and anchor of the pictures is derived from the game's own
// placement rules, and the tests hold the pictures to them.

#include "game/status_panel.h"
#include "game/tile_placement.h"
#include "platform/screen_size.h"
#include "platform/window_events.h"
#include "screens/menu.h"

namespace kv::art {

using Spot = ScreenSpot;
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr int Right() const { return x + width - 1; }
  constexpr int Bottom() const { return y + height - 1; }
  constexpr bool Contains(const Box& other) const {
    return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
  }
};

// ---- The maze ---------------------------------------------------------------------------
// A tile: a 64 x 32 diamond top face in rows 0..31 with its sides below.
constexpr int kTileWidth = 64;
constexpr int kTileFaceHeight = 32;
constexpr int kTileDepth = 10;
constexpr int kTileHeight = kTileFaceHeight + kTileDepth;
constexpr int kTileFrames = 22;
// The middle of the top face: where items stand and the figure's feet rest.
constexpr Spot TileCentre(int column, int row) {
  return {TileCorner(column, row).x + kTileWidth / 2,
          TileCorner(column, row).y + kTileFaceHeight / 2};
}
// DrawGrid lifts the key bridge by kKeyBridgeLift; its plank is drawn that much lower in its
// frame so that its walking surface is the floor's plane.

// ---- The figure (cbw.cnz) and its shadow (sh.cnz) ----------------------------------------
// DrawFigure puts a frame at the figure's anchor + (OffsetX - 1, OffsetY).
constexpr int kFigureOffsetX = 0;
constexpr int kFigureOffsetY = 0;
constexpr Spot FigureCorner(int column, int row) {
  const Spot anchor = FigureAnchor(column, row, kFigureOffsetX, kFigureOffsetY);
  return {anchor.x + kFigureOffsetX - 1, anchor.y + kFigureOffsetY};
}
// Where the feet stand within a figure frame: the tile centre seen from the frame's corner.
constexpr Spot kFoot = {TileCentre(1, 1).x - FigureCorner(1, 1).x,
                        TileCentre(1, 1).y - FigureCorner(1, 1).y};
static_assert(kFoot.x == 78 && kFoot.y == 84);
// A frame must hold the figure anywhere along a jump of two cells in any direction.
constexpr int kFigureWidth = 148;
constexpr int kFigureHeight = 124;
constexpr int kFigureFrames = 33;
// One cell step on the screen, and the ticks a move is drawn at the cell it leaves.
constexpr int kCellStepX = 32;
constexpr int kCellStepY = 16;
constexpr int kWalkTicks = 2;  // walk frames at 1/3 and 2/3 of the way
constexpr int kJumpTicks = 4;  // jump frames at 1/5 .. 4/5 of two cells
// DrawPlayer's own lift at jump steps 1..4 (the frames add the rest of the arc).
constexpr int kJumpLift[4] = {2, 4, 4, 2};
// The shadow shares the figure's frames; the loader takes 2 off its OffsetY, so the file
// stores 2 more and the two sheets line up.
constexpr int kShadowOffsetX = kFigureOffsetX;
constexpr int kShadowOffsetYStored = kFigureOffsetY + 2;

// ---- The raft ----------------------------------------------------------------------------
// Under way the raft is frame 11..14 of brk09.cnz at (ScreenX + OffsetX, ScreenY - 4 + OffsetY
// + the ride's shift), the anchor being that of the cell left. After 8 ticks of (4, 2) it must
// be exactly the tile of the next cell, so brk09.cnz's offsets are fixed by the figure's.
constexpr int kRaftRideLift = 4;  // the figure stands this much higher while riding
constexpr int kTileOffsetX =
    TileCorner(1, 1).x - FigureAnchor(1, 1, kFigureOffsetX, kFigureOffsetY).x;
constexpr int kTileOffsetY =
    TileCorner(1, 1).y - FigureAnchor(1, 1, kFigureOffsetX, kFigureOffsetY).y + kRaftRideLift;
static_assert(kTileOffsetX == 45 && kTileOffsetY == 72);

// ---- Items -------------------------------------------------------------------------------
// Where an item's frame corner lands, seen from the tile centre, for a placing sheet with the
// offsets (offsetX, offsetY).
constexpr Spot FromTileCentre(ItemPlace place, int offsetX, int offsetY) {
  const Spot corner = ItemCorner(place, offsetX, offsetY, 1, 1);
  return {corner.x - TileCentre(1, 1).x, corner.y - TileCentre(1, 1).y};
}
// The captive bubble's shadow is sh.cnz frame 2 placed by the offsets of Heart.cnz; it must
// fall on the tile centre like the figure's shadow does.
constexpr int kHeartOffsetX = -kFoot.x - FromTileCentre(kBubbleShadowPlace, 0, 0).x;
constexpr int kHeartOffsetY = -kFoot.y - FromTileCentre(kBubbleShadowPlace, 0, 0).y;
static_assert(kHeartOffsetX == 300 && kHeartOffsetY == 151);
// The clock carries its own offsets; chosen like the heart's.
constexpr int kClockOffsetX = kHeartOffsetX;
constexpr int kClockOffsetY = kHeartOffsetY + 1;

// Where the game puts each item frame's corner, measured from the tile centre.
constexpr Spot kHeartCorner = FromTileCentre(kHeartPlace, kHeartOffsetX, kHeartOffsetY);
constexpr Spot kKeyCorner = FromTileCentre(kKeyPlace, kHeartOffsetX, kHeartOffsetY);
constexpr Spot kClockCorner = FromTileCentre(kClockPlace, kClockOffsetX, kClockOffsetY);
constexpr Spot kBubbleCorner = FromTileCentre(kBubblePlace, kHeartOffsetX, kHeartOffsetY);
constexpr Spot kBubbleShadowCorner =
    FromTileCentre(kBubbleShadowPlace, kHeartOffsetX, kHeartOffsetY);
constexpr Spot kTreasureACorner = FromTileCentre(kTreasureAPlace, kHeartOffsetX, kHeartOffsetY);
constexpr Spot kTreasureBCorner = FromTileCentre(kTreasureBPlace, kHeartOffsetX, kHeartOffsetY);
static_assert(kHeartCorner.x == -20 && kHeartCorner.y == -51 && kKeyCorner.x == -29 &&
              kBubbleCorner.y == -102);
static_assert(kBubbleShadowCorner.x == -kFoot.x && kBubbleShadowCorner.y == -kFoot.y);
// Within an item frame, the tile centre (where the item stands) is minus its corner; frames
// are twice that wide so the item is centred.
constexpr Spot Anchor(Spot corner) { return {-corner.x, -corner.y}; }

// The captive bubble floats with its centre this far above the tile centre; the menu puts
// the same frame at (hx - 380 + LastX, hy + y - 234), so beside a highlighted item the
// bubble's centre is at (LastX - 41, y + 19 - kBubbleLift): level with the item's text.
constexpr int kBubbleRadius = 14;
constexpr int kBubbleLift = 13;
constexpr int kBubbleLooks = 10;  // one per number of bubbles already rescued, 0..9
constexpr Spot MenuBubbleCorner(int lastX, int itemY) {
  return MenuDecorationCorner(kHeartOffsetX, kHeartOffsetY, lastX, itemY);
}

// ---- The status panel (on Field9.bg) -------------------------------------------------------
// Slots of the backdrop, each holding what DrawStatusPanel draws there.
constexpr Box kScoreSlot = {8, 8, 316, 43};          // score (FNT6MWB, 15 digits) or "homework"
constexpr Box kLevelSlot = {40, 284, 62, 32};        // the level, FNT6SYB
constexpr Box kTimeSlot = {38, 321, 55, 28};         // the time, FNT6SGB or FNT6SRB
constexpr Box kClockBarSlot = {94, 322, 64, 23};     // the clock bar
constexpr Box kLivesSlot = {54, 355, 168, 28};       // the hearts of the lives
constexpr Box kBubbleTrayLow = {404, 319, 218, 37};  // the first seven rescued bubbles
constexpr Box kBubbleTrayHigh = {554, 254, 68, 37};  // and the last two
// The widest bar and the column at its right end.
constexpr Box kClockBar = {kClockBarRight - kClockBarFullWidth, kClockBarTop,
                           kClockBarFullWidth + 1, kClockBarHeight};
static_assert(kClockBar.x == 97 && kClockBar.Right() == 154);
constexpr int kRescuedBubbleSize = 26;

// ---- Fonts -------------------------------------------------------------------------------
constexpr int kGlyphFrames = 43;  // the 42 of the glyph map and one for every other byte

// ---- The window's caption strip ----------------------------------------------------------
constexpr Box CaptionBox(const ScreenZone& zone) {
  return {zone.x, zone.y, zone.width, zone.height};
}
constexpr Box kNamePlate = CaptionBox(kv::kDragPlate);
constexpr Box kMinimiseZone = CaptionBox(kv::kMinimiseZone);
constexpr Box kCloseZone = CaptionBox(kv::kCloseZone);

// ---- Main menu ---------------------------------------------------------------------------
constexpr Box kPreview = {kMenuPreviewCorner.x, kMenuPreviewCorner.y, (kScreenWidth + 2) / 3,
                          (kScreenHeight + 2) / 3};
static_assert(kPreview.width == 214 && kPreview.height == 134);
constexpr Box kMenuKeyHints = {145, 362, 350, 26};  // Keybrd2.cnz, below the last item
// The pages behind the story, the best players and the name entry: text from y 100 to 337,
// the table's rows and underlines from 95 to 351, the level column to x 605.
constexpr Box kPageTextPlate = {8, 86, 624, 278};

}  // namespace kv::art
