#pragma once
#include <ostream>

#include "tools/solver/level_search.h"

namespace kv {

// Writes a walkthrough as a runner script for --start-level: each key goes down before the
// period it is held through and up after it; the last one stays down until the period before
// the level is complete, so that the run ends with the next level's intro to come. The header
// names the level, the search that found it and what the run must end in.
void WriteWalkthroughScript(std::ostream& out, const SearchOptions& options,
                            const Walkthrough& walkthrough);

}  // namespace kv
