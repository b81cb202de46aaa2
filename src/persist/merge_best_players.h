#pragma once
#include "persist/best_players.h"

namespace kv {

// Brings into the table the results another game filed meanwhile (`filed`, as read from the
// file), so that two games in one folder never undo each other's results. Each result (name,
// ignoring case, score and level) is kept once; the ten best are kept in descending order of
// score, this game's results first among equal scores; slot 10 keeps this game's name, the one
// entered last here. `tracked` is the slot (1..10) of an entry of the table before the merge;
// the slot it holds after it is returned (10 when it is no longer among the nine shown). A table
// merged with its own file is unchanged.
int MergeBestPlayers(BestPlayers& table, const BestPlayers& filed, int tracked);

}  // namespace kv
