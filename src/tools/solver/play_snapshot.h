#pragma once
#include <array>
#include <cstdint>

#include "core/game_context.h"

namespace kv {

// Everything that decides how play goes on from a tick: the records the rules read and write,
// the tick counters and the random generator (which the stars and footsteps draw from too).
struct PlaySnapshot {
  int32_t GameState = 0;
  int32_t FrameTicks = 0;
  int32_t LevelTicks = 0;
  int32_t PanelTicks = 0;
  int32_t IntroOffset = 0;
  uint32_t RandomState = 0;
  KeyTable keys;
  GameProgress progress;
  LevelGrid grid;
  Player player;
  std::array<Star, kStarCount> stars;
  std::array<int32_t, 12> TileFrames{};
};

PlaySnapshot TakeSnapshot(const GameContext& game);
void RestoreSnapshot(const PlaySnapshot& snapshot, GameContext& game);

// A hash of the whole snapshot: equal snapshots play on alike.
uint64_t ExactHash(const PlaySnapshot& snapshot);
// A hash of what the player can still do: position and motion, the maze with the items that
// change play, lives and bubbles and the parity of the tick; not the time spent, the points or
// the generator's state.
uint64_t SituationHash(const PlaySnapshot& snapshot);

}  // namespace kv
