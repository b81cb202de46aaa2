#pragma once
#include <string>

#include "game/level_pack.h"

namespace kv {

// The pack as the text of a level-pack file, which ReadLevelPack reads back to the same pack.
// A comment at its top lists the characters, so that every written pack explains itself.
std::string WriteLevelPack(const LevelPack& pack);

}  // namespace kv
