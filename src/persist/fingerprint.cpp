/*
 * Turns system facts into the letter strings that tie a best-players file to a machine and folder.
 * Both builders join facts into one text without separators and pass it to Spell, which encodes
 * and cuts it. SortBestPlayers writes the current string but accepts either when reading, so the
 * order and form of the facts decide whether existing files still match.
 */
#include "persist/fingerprint.h"

#include "persist/letter_permutation.h"

namespace kv {

namespace {

// The size of the version record the version numbers came in; part of the earlier text.
constexpr int kVersionRecordSize = 148;

std::string Spell(const std::string& text) {
  std::string letters;
  for (char c : text) {
    if (letters.size() >= kMaxFingerprintLetters) break;
    // Without the unsigned cast, a byte from 0x80 up could be negative and index outside the
    // permutation. The letter A, 0x41, becomes wi.
    const auto byte = static_cast<unsigned char>(c);
    letters += LetterPermutation[byte >> 4];
    letters += LetterPermutation[byte & 0x0F];
  }
  return letters;
}

}  // namespace

std::string BuildFingerprint(const SystemFacts& facts) {
  std::string text;
  if (facts.MachineIdKnown)
    text += facts.MachineId;
  else if (facts.ComputerNameKnown)
    text += facts.ComputerName;
  for (uint32_t value : {facts.ProcessorArchitecture, facts.ProcessorType,
                         uint32_t{facts.ProcessorLevel}, uint32_t{facts.ProcessorRevision}})
    text += std::to_string(value);
  // The folder comes last, so when the text passes 125 bytes the end of the path is cut first.
  text += facts.CurrentDirectory;
  return Spell(text);
}

std::string BuildEarlierFingerprint(const SystemFacts& facts) {
  std::string text;
  for (uint64_t value : {uint64_t{facts.ProcessorArchitecture}, uint64_t{facts.PageSize},
                         facts.ActiveProcessorMask, uint64_t{facts.NumberOfProcessors},
                         uint64_t{facts.ProcessorType}, uint64_t{facts.AllocationGranularity},
                         uint64_t{facts.ProcessorLevel}, uint64_t{facts.ProcessorRevision}})
    text += std::to_string(value);
  if (facts.VersionKnown) {
    text += std::to_string(kVersionRecordSize);
    for (uint32_t value :
         {facts.MajorVersion, facts.MinorVersion, facts.BuildNumber, facts.PlatformId})
      text += std::to_string(value);
  }
  if (facts.ComputerNameKnown) text += facts.ComputerName;
  text += std::to_string(facts.SystemDiskBytes);
  text += std::to_string(facts.GameDiskBytes);
  text += facts.CurrentDirectory;
  return Spell(text);
}

std::array<std::string, 2> AcceptedFingerprints(const SystemFacts& facts) {
  return {BuildFingerprint(facts), BuildEarlierFingerprint(facts)};
}

}  // namespace kv
