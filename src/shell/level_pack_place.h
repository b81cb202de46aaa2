#pragma once
#include "game/level_pack.h"
#include "persist/save_place.h"

namespace kv {

// Where a pack keeps its best players, sound switch and chosen level: a file of the same format
// beside the built-in levels' file, in the same folder (so bound to it the same way), named
// "levels-HASH.cfg" from the hash of the pack's levels.
SavePlace LevelPackSavePlace(const SavePlace& builtIn, const LevelPack& pack);

}  // namespace kv
