#pragma once

namespace kv {

struct Machinery;
struct PlayState;

// The best-players file as the game uses it: the game's table, its sound switch and chosen start
// level, its generator, and the save place and the facts that bind the file to it, both of which
// the window gathers and hands down in the machinery.

// Reads the file at program start (defaults when missing or foreign), then sorts and saves.
void LoadBestPlayers(PlayState& game, Machinery& machine);
// Sorts the table and saves the file; returns the final slot of the entry that was in slot 10.
int SortBestPlayers(PlayState& game, Machinery& machine);

}  // namespace kv
