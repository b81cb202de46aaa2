#pragma once

namespace kv {

struct Machinery;
struct PlayState;

// The frame in which a game ends: a result good enough for the table leads to the name entry,
// anything else back to the menu with its music.
void DecideEndOfGame(PlayState& game, Machinery& machine);

}  // namespace kv
