#pragma once
#include <cstdint>
#include <string>

#include "game/level_pack.h"

namespace kv {

// A pack's identity: the 64-bit FNV-1a hash of the text WriteLevelPack makes of it, so that the
// same levels have the same hash however their file was laid out or commented.
uint64_t LevelPackHash(const LevelPack& pack);
// The hash as 16 lower-case hexadecimal digits, for a file name.
std::string LevelPackHashText(const LevelPack& pack);

}  // namespace kv
