#pragma once
#include <cstdint>
#include <string>

#include "solver/solve_plan.h"

namespace kv {

// How long the walkthrough plays, in whole seconds (rounded to the nearest) of 55 ms frames
// from the level's start (its intro is frame 1) to the frame that completes it: what a player
// following it spends on the level.
int64_t WalkthroughSeconds(const Walkthrough& walkthrough);

// The editor's one line on a check: "solvable in N seconds, M moves" (M: the direction keys the
// walkthrough holds, one a move), or why no walkthrough came.
std::string VerdictText(const SolvedLevel& solved);

}  // namespace kv
