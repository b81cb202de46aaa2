#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/level_pack.h"

namespace kv {

// A pack file larger than this is refused before a byte of it is read: ninety-nine levels take
// about 30 KB, so a megabyte leaves room for every comment a maker writes.
constexpr size_t kMaxLevelPackBytes = size_t{1} << 20;

// Where a pack's text goes wrong: line and column from 1 (a column counts characters), and what
// was expected there.
struct LevelPackError {
  int32_t line = 0;
  int32_t column = 0;
  std::string message;
};

// The pack, or the first place where the text breaks the format.
struct LevelPackReading {
  std::optional<LevelPack> pack;
  LevelPackError error;
};

// Reads a level-pack file's bytes (docs/levels.md) with no other input and no side effect:
// UTF-8 text, the header line, the title and author, then 1 to 99 levels of a name the game's
// fonts draw, a floor style, a time limit and 10 framed rows of 10 cells each, one start marker a
// level. Anything else is refused with its place.
LevelPackReading ReadLevelPack(std::span<const uint8_t> bytes);

// "line L, column C: message", as the tools and the game print it.
std::string DescribeLevelPackError(const LevelPackError& error);

}  // namespace kv
