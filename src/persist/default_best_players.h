#pragma once
#include "persist/best_players.h"

namespace kv {

// The table of a first start, or of a file that is missing, damaged or foreign.
BestPlayers DefaultBestPlayers();

}  // namespace kv
