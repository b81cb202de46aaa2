#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace kv {

// A level-pack file's words and characters, shared by its reader and its writer.

// The first line of every pack: the format's name and version.
inline constexpr std::string_view kLevelPackHeader = "korvane2-levels 1";

// The character of each floor code 0..11 and of each item code 0..7, chosen to read as what the
// cell is: "." nothing, "#" a slab, "^" a spring, "=" planks, "@" a wheel, "?" a surprise, "*" a
// spark, ":" cracks, "-" shade, "_" a gap, "+" a bridge, "E" the exit; items by their initial,
// "t" and "g" for the two treasures, "s" the start.
inline constexpr std::array<char, 12> kFloorCharacters = {'.', '#', '^', '=', '@', '?',
                                                          '*', ':', '-', '_', '+', 'E'};
inline constexpr std::array<char, 8> kItemCharacters = {'.', 'h', 'k', 'c', 'b', 't', 'g', 's'};

// A row of cells is framed by this character at either end, the cells parted by one space.
inline constexpr char kRowFrame = '|';

// The code a character stands for in the given list, or -1.
template <size_t N>
constexpr int32_t CodeOfCharacter(const std::array<char, N>& characters, char c) {
  for (size_t code = 0; code < N; ++code)
    if (characters[code] == c) return static_cast<int32_t>(code);
  return -1;
}

}  // namespace kv
