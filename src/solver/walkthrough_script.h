#pragma once
#include <ostream>
#include <string>

#include "solver/level_search.h"

namespace kv {

// Writes a walkthrough as a runner script for --start-level: each key goes down before the
// frame it is held through and up after it; the last one stays down until the frame before
// the level is complete, so that the run ends with the next level's intro to come. The header
// names the level, the search that found it and what the run must end in; `levelsFile`, the
// pack the level came from as its commands should name it (none for the built-in levels).
void WriteWalkthroughScript(std::ostream& out, const SearchOptions& options,
                            const Walkthrough& walkthrough, const std::string& levelsFile = "");
// The script's lines of the keys alone, as above; a whole game's script is those of each level
// in turn, their frames counted from the game's start.
void WriteWalkthroughHolds(std::ostream& out, const Walkthrough& walkthrough);

}  // namespace kv
