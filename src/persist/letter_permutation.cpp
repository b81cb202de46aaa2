/*
 * Swaps each letter for another to hide names, and swaps it back through an inverse table built at
 * compile time. Other bytes and the length stay as they are, but capitals are lost: Abc is stored
 * as mig and revealed as abc.
 */
#include "persist/letter_permutation.h"

namespace kv {

namespace {

constexpr bool IsPermutationOfAlphabet(std::string_view letters) {
  // With exactly 26 characters, finding every letter also rules out repeats, so InversePermutation
  // fills all its entries.
  if (letters.size() != 26) return false;
  for (char c = 'a'; c <= 'z'; ++c)
    if (letters.find(c) == std::string_view::npos) return false;
  return true;
}
static_assert(IsPermutationOfAlphabet(LetterPermutation));

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// For each alphabet index i, the letter whose permutation letter is i.
constexpr std::array<char, 26> InversePermutation() {
  std::array<char, 26> inverse{};
  for (int i = 0; i < 26; ++i) inverse[LetterPermutation[i] - 'a'] = static_cast<char>('a' + i);
  return inverse;
}

}  // namespace

std::string DisguiseName(std::string_view name) {
  std::string stored(name);
  for (char& c : stored) {
    c = LowerAscii(c);
    if (c >= 'a' && c <= 'z') c = LetterPermutation[c - 'a'];
  }
  return stored;
}

std::string RevealName(std::string_view stored) {
  static constexpr std::array<char, 26> kInverse = InversePermutation();
  std::string name(stored);
  for (char& c : name) {
    c = LowerAscii(c);
    if (c >= 'a' && c <= 'z') c = kInverse[c - 'a'];
  }
  return name;
}

}  // namespace kv
