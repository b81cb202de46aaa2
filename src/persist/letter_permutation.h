#pragma once
#include <array>
#include <string>
#include <string_view>

namespace kv {

// The fixed shuffle of the 26 lower-case letters behind the best-players file: it disguises the
// stored names, its first 16 letters are the digits of the fingerprint, its first 20 letters are
// the alphabet of the filler. Changing it makes every existing file foreign to the game.
inline constexpr std::string_view LetterPermutation = "migcwfstyelbjavopnrhzuxqkd";

// Lower-cases A..Z (nothing else) and replaces each letter a..z by its permutation letter.
std::string DisguiseName(std::string_view name);
// Lower-cases A..Z and undoes the replacement through the inverse of the permutation.
std::string RevealName(std::string_view stored);

}  // namespace kv
