#include "persist/fingerprint.h"

#include "persist/letter_permutation.h"

namespace kv {

namespace {

// The size of the version record the version numbers came in; part of the text since the
// first files were written.
constexpr int kVersionRecordSize = 148;

}  // namespace

std::string BuildFingerprint(const SystemFacts& facts) {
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

  std::string letters;
  for (char c : text) {
    if (letters.size() >= kMaxFingerprintLetters) break;
    const auto byte = static_cast<unsigned char>(c);
    letters += LetterPermutation[byte >> 4];
    letters += LetterPermutation[byte & 0x0F];
  }
  return letters;
}

}  // namespace kv
