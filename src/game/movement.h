#pragma once

namespace kv {

struct Machinery;
struct PlayState;

// One tick of play: the item on the target cell, the player's motion and the cell rules, and
// the figure drawn over the maze.
void GameStep(PlayState& game, Machinery& machine);
// Turns the direction keys into a walk of one cell (or, from a jump pad, a jump); a walk
// toward the edge is held there.
void ReadWalkKeys(PlayState& game);
// Turns the direction keys into a jump of two cells; a jump that would land outside the grid
// is not made.
void ReadJumpKeys(PlayState& game);

}  // namespace kv
