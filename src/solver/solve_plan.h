#pragma once
#include <cstdint>

#include "solver/level_search.h"

namespace kv {

// A level solved with the settings the solver chose, and what it cost.
struct SolvedLevel {
  Walkthrough walkthrough;
  SearchOptions used;  // the settings of the search that found it (or of the last one tried)
  double cpuSeconds = 0;
};

// The processor time one level may take in all, the stated budget of a judged pack.
constexpr double kLevelCpuBudgetSeconds = 20;

// Solves a level without hints from its maker: first the plain search for the quickest way,
// on a small bound of situations; when that bound is met, searches that leave crumbling floor
// whole (where it is only a trap, that cuts the maze of choices most) and that are drawn
// toward the exit, on larger bounds, until one finds a way or the budget is spent. The
// options' own greed and crumbling-floor setting are replaced; their level, seed, game folder
// and levels kept.
SolvedLevel SolveLevel(const SearchOptions& options,
                       double cpuBudgetSeconds = kLevelCpuBudgetSeconds);

}  // namespace kv
