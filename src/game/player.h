#pragma once
#include <cstdint>

namespace kv {

enum Motion : int32_t {
  kIdle = 0,
  kWalking = 1,
  kJumping = 2,
  kRafting = 3,
  kAppearing = 4,
  kTeleporting = 6,
  kTeetering = 7,
  kFalling = 8,
  kExiting = 9,
};

// The ticks a motion lasts before the player stands (or arrives) and may be steered again.
constexpr int32_t kWalkTicks = 2;
constexpr int32_t kJumpTicks = 4;
constexpr int32_t kAppearTicks = 2;

struct Player {
  int32_t FromCol = 1;
  int32_t FromRow = 1;
  int32_t ToCol = 1;
  int32_t ToRow = 1;
  int32_t ScreenX = 0;
  int32_t ScreenY = 0;
  int32_t Sink = 0;
  int32_t Frame = 1;
  int32_t Direction = 0;  // 0 none, 1 column - 1, 2 column + 1, 3 row - 1, 4 row + 1
  int32_t LastDirection = 0;
  int32_t Step = 0;
  int32_t Motion = kIdle;
};

}  // namespace kv
