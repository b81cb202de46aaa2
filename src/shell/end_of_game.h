#pragma once

namespace kv {

struct GameContext;

// The frame in which a game ends: a result good enough for the table leads to the name entry,
// anything else back to the menu with its music.
void DecideEndOfGame(GameContext& game);

}  // namespace kv
