/*
 * Gives ten slots already in descending score order, from 100000 to 10000, the last one nameless,
 * so sorting leaves them unchanged.
 */
#include "persist/default_best_players.h"

namespace kv {

BestPlayers DefaultBestPlayers() {
  return BestPlayers{{{
      {"Mira Holt", 100000, 5},
      {"Oskar Vane", 90000, 5},
      {"Tilda", 80000, 4},
      {"Bram Kett", 70000, 4},
      {"Nell Quin", 60000, 3},
      {"Rufus", 50000, 3},
      {"Ida Marsh", 40000, 2},
      {"Pip Lowry", 30000, 2},
      {"Wendel", 20000, 1},
      {"", 10000, 1},
  }}};
}

}  // namespace kv
