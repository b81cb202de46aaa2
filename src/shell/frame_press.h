#pragma once

namespace kv {

struct PlayState;

// Hands the frame about to run the press it acts on: the oldest waiting press becomes a key down
// in the key table (a click also puts the pointer where it was made). In play, unpaused, the
// presses of the direction keys are the figure's to take when it may start its next move, so
// the frame gets the oldest other press (P, E) instead.
void TakeFramePress(PlayState& game);

}  // namespace kv
