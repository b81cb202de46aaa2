#pragma once
#include <string>

#include "platform/system_facts.h"

namespace kv {

constexpr size_t kMaxFingerprintLetters = 250;

// The letters that bind the best-players file to a machine and a folder: the facts as decimal
// numbers and texts in a fixed order, each byte spelt as two letters of LetterPermutation (high
// half first), cut to 250 letters, so only the first 125 bytes of the facts count.
std::string BuildFingerprint(const SystemFacts& facts);

}  // namespace kv
