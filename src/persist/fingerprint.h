#pragma once
#include <array>
#include <string>

#include "platform/system_facts.h"

namespace kv {

constexpr size_t kMaxFingerprintLetters = 250;

// The letters that bind the best-players file to a machine and a folder: facts as decimal
// numbers and texts in a fixed order, each byte spelt as two letters of LetterPermutation (high
// half first), cut to 250 letters, so only the first 125 bytes of the facts count.
//
// The facts are those that stay while the machine stays: its identity (the machine id, or its
// name where it has none), its processor, and the folder's path. The system's version, the disks'
// sizes and the count of processors online all change under a player who only updates or resizes
// a machine, and a table bound to them was lost at the first kernel update.
std::string BuildFingerprint(const SystemFacts& facts);

// The fingerprint the game wrote before: every processor fact, the system's version, the machine's
// name, the disks' sizes and the folder. Files bound to it are still read as the player's own, and
// rewritten with the fingerprint above at their first save.
std::string BuildEarlierFingerprint(const SystemFacts& facts);

// The fingerprints a file of this machine and folder may carry: the current one first.
std::array<std::string, 2> AcceptedFingerprints(const SystemFacts& facts);

}  // namespace kv
