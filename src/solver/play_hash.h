#pragma once
#include <cstdint>

#include "game/play_state.h"

namespace kv {

// A hash of everything that decides how play goes on from a tick: the records the rules read
// and write, the tick counters and the random generator (which the stars and footsteps draw
// from too). Equal hashes play on alike.
uint64_t ExactHash(const PlayState& game);
// A hash of what the player can still do: position and motion, the maze with the items that
// change play, lives and bubbles and the parity of the tick; not the time spent, the points or
// the generator's state.
uint64_t SituationHash(const PlayState& game);

}  // namespace kv
