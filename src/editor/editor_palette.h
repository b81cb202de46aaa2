#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "game/cell_codes.h"

namespace kv {

// What the editor's palette paints: a floor, or an item set on the floor already there. The
// start marker and the exit are entries like the others, so a maze is made with one gesture.
struct PaletteEntry {
  bool floor = true;  // a floor code, else an item code
  int32_t code = 0;
  std::string_view name;  // as the game's fonts draw it
};

// The twelve floors in code order, then the seven items; the start marker last.
inline constexpr std::array<PaletteEntry, 19> kEditorPalette = {{
    {true, kHole, "HOLE"},
    {true, kPlainFloor, "FLOOR"},
    {true, kJumpPad, "JUMP PAD"},
    {true, kRaft, "RAFT"},
    {true, kRotator, "ROTATOR"},
    {true, kChanger, "CHANGER"},
    {true, kTeleporter, "TELEPORTER"},
    {true, kCrumblingFloor, "CRUMBLING"},
    {true, kDarkFloor, "DARK FLOOR"},
    {true, kKeyGap, "KEY GAP"},
    {true, kKeyBridge, "KEY BRIDGE"},
    {true, kExit, "EXIT"},
    {false, kHeart, "HEART"},
    {false, kKey, "KEY"},
    {false, kClock, "CLOCK"},
    {false, kBubble, "BUBBLE"},
    {false, kTreasureA, "TREASURE"},
    {false, kTreasureB, "GEM"},
    {false, kStartMarker, "START"},
}};

inline constexpr int kEditorPaletteSize = static_cast<int>(kEditorPalette.size());

}  // namespace kv
