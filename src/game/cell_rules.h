#pragma once

namespace kv {

struct Machinery;
struct PlayState;
struct SoundBank;

// Moves the raft's target one cell on in the direction of travel while the cells ahead are
// open (hole or key gap); otherwise the raft comes to rest on the cell it is on.
void RaftAdvance(PlayState& game);
// Turns the ring of neighbours of (column, row) one place: cells outside the grid and later
// neighbours that hold a bubble stay where they are.
void RotateRing(PlayState& game, SoundBank& sound, int column, int row);
// The cell ahead of (column, row), in the direction the player came from, takes the next
// floor code (0 after 10); an exit or a cell outside the grid is left alone.
void ChangeAhead(PlayState& game, SoundBank& sound, int column, int row);
// Every key gap becomes a key bridge and every key bridge a key gap.
void ToggleKeyBridges(PlayState& game);

// What the floor the player has just arrived on does.
void ApplyArrivalRule(PlayState& game, Machinery& machine);
// What the floor the player stands on does, once per tick at rest.
void ApplyRestRule(PlayState& game, Machinery& machine);

}  // namespace kv
