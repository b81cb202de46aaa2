/*
 * Hashes the written text of a pack, so a change to WriteLevelPack's output, even to its legend
 * comment, changes the hashes.
 */
#include "game/level_pack_hash.h"

#include <cstdio>

#include "game/level_pack_writer.h"

namespace kv {

uint64_t LevelPackHash(const LevelPack& pack) {
  uint64_t hash = 0xCBF29CE484222325ULL;
  for (const char c : WriteLevelPack(pack)) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

std::string LevelPackHashText(const LevelPack& pack) {
  // Sixteen digits and the terminating null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(LevelPackHash(pack)));
  return text;
}

}  // namespace kv
