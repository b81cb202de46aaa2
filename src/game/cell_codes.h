#pragma once
#include <cstdint>

namespace kv {

// Floor codes of a maze cell.
enum FloorCode : int32_t {
  kHole = 0,
  kPlainFloor = 1,
  kJumpPad = 2,
  kRaft = 3,
  kRotator = 4,
  kChanger = 5,
  kTeleporter = 6,
  kCrumblingFloor = 7,
  kDarkFloor = 8,
  kKeyGap = 9,
  kKeyBridge = 10,
  kExit = 11,
};

// Item codes of a maze cell. Every collected item is also worth 113 points per unit of code.
enum ItemCode : int32_t {
  kNoItem = 0,
  kHeart = 1,
  kKey = 2,
  kClock = 3,
  kBubble = 4,
  kTreasureA = 5,
  kTreasureB = 6,
  kStartMarker = 7,
};

// Directions of a move: the first two change the column, the last two the row.
enum Direction : int32_t {
  kNoDirection = 0,
  kColumnDown = 1,  // down and left on the screen
  kColumnUp = 2,    // up and right
  kRowDown = 3,     // up and left
  kRowUp = 4,       // down and right
};

// The column and row step of a direction.
inline int32_t ColumnStep(int32_t direction) {
  return direction == kColumnDown ? -1 : direction == kColumnUp ? 1 : 0;
}
inline int32_t RowStep(int32_t direction) {
  return direction == kRowDown ? -1 : direction == kRowUp ? 1 : 0;
}

}  // namespace kv
