#pragma once
#include <filesystem>

#include "game/level_pack.h"
#include "solver/level_search.h"

namespace kv {

// The search that judges the first level of a pack (the editor's one-level pack of the shown
// level, the page's checker's pack): the solver's own settings (its seed among them), so that the
// verdict is the one `korvane2-solve --levels` gives for the saved level, and a game begun from
// the same seed plays the walkthrough as found. The searched game keeps its best players in
// `saveFolder` (none: beside the game folder's DATA).
SearchOptions CheckSearch(const std::filesystem::path& gameFolder, const LevelPack& pack,
                          const std::filesystem::path& saveFolder);

}  // namespace kv
