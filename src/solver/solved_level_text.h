#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "solver/solve_plan.h"

namespace kv {

// A solved level as one line of numbers, for a verdict that travels between programs (the
// page's checker runs the solver in a Web Worker of its own). What the search found, its stop,
// the game after it, the settings it used, its cost and every hold; not the level's name, nor
// the pack (the asker has both).
std::string WriteSolvedLevel(const SolvedLevel& solved);

// The line read back; nothing when it is not one WriteSolvedLevel writes (a damaged or cut
// message, counts out of their bounds).
std::optional<SolvedLevel> ReadSolvedLevel(std::string_view text);

}  // namespace kv
