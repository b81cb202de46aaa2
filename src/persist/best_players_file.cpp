#include "persist/best_players_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/file_bytes.h"
#include "base/replace_file.h"
#include "persist/default_best_players.h"
#include "persist/fingerprint.h"
#include "persist/letter_permutation.h"
#include "persist/sort_best_players.h"

namespace kv {

namespace {

constexpr size_t kResultsAt = kNameRecordSize * kBestPlayerSlots;  // 300
constexpr size_t kResultSize = 16;
constexpr size_t kSoundAt = kResultsAt + kResultSize * kBestPlayerSlots;  // 460
constexpr size_t kChosenLevelAt = kSoundAt + 1;                           // 461
constexpr size_t kFingerprintAt = kChosenLevelAt + 4;                     // 465
constexpr size_t kFingerprintRecordSize = 255;
static_assert(kFingerprintAt + kFingerprintRecordSize == kBestPlayersFileSize);
constexpr int kFillerChoices = 20;  // the filler draws from the permutation's first 20 letters

// One length byte and the characters written over the start of the filler buffer; the record
// is the buffer's first `size` bytes, so a shorter text leaves filler (or the letters of a
// longer text written before it) behind it.
void AppendRecord(std::vector<uint8_t>& out, BestPlayersFiller& buffer, std::string_view text,
                  size_t size) {
  buffer[0] = static_cast<uint8_t>(text.size());
  std::copy(text.begin(), text.end(), buffer.begin() + 1);
  out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
}

}  // namespace

std::optional<BestPlayersFileContent> ParseBestPlayersFile(std::span<const uint8_t> bytes,
                                                           std::span<const std::string> accepted) {
  if (bytes.size() < kBestPlayersFileSize) return std::nullopt;
  BestPlayersFileContent content;
  for (int slot = 1; slot <= kBestPlayerSlots; ++slot) {
    const uint8_t* record = bytes.data() + kNameRecordSize * (slot - 1);
    if (record[0] > kMaxNameLength) return std::nullopt;
    content.table.Slot(slot).Name.assign(reinterpret_cast<const char*>(record + 1), record[0]);
  }
  for (int slot = 1; slot <= kBestPlayerSlots; ++slot) {
    const uint8_t* result = bytes.data() + kResultsAt + kResultSize * (slot - 1);
    content.table.Slot(slot).Score = ReadInt64LE(result);
    content.table.Slot(slot).Level = ReadInt64LE(result + 8);
  }
  content.soundEnabled = bytes[kSoundAt];
  content.chosenLevel = ReadInt32LE(bytes.data() + kChosenLevelAt);
  // The length byte could claim more letters than the record holds; no fingerprint is that
  // long, so such a record simply does not match.
  const uint8_t* record = bytes.data() + kFingerprintAt;
  if (record[0] > kFingerprintRecordSize - 1) return std::nullopt;
  const std::string_view stored(reinterpret_cast<const char*>(record + 1), record[0]);
  if (std::find(accepted.begin(), accepted.end(), stored) == accepted.end()) return std::nullopt;
  for (BestPlayerSlot& slot : content.table.slots) slot.Name = RevealName(slot.Name);
  return content;
}

BestPlayersFileContent DefaultBestPlayersFileContent() { return {DefaultBestPlayers(), 0, 1}; }

BestPlayersSave LoadBestPlayers(BestPlayers& table, uint8_t& soundEnabled, int32_t& chosenLevel,
                                const SavePlace& place, Random& random, const SystemFacts& facts) {
  const auto bytes = ReadFileBytes(place.File(), kMaxBestPlayersFileBytes);
  std::optional<BestPlayersFileContent> content;
  if (bytes) content = ParseBestPlayersFile(*bytes, AcceptedFingerprints(facts));
  if (!content) content = DefaultBestPlayersFileContent();
  table = content->table;
  soundEnabled = content->soundEnabled;
  chosenLevel = content->chosenLevel;
  return SortBestPlayers(table, soundEnabled, chosenLevel, place, random, facts);
}

BestPlayersFiller DrawBestPlayersFiller(Random& random) {
  BestPlayersFiller buffer{};
  buffer[0] = 255;
  for (size_t i = 1; i < buffer.size(); ++i)
    buffer[i] = static_cast<uint8_t>(LetterPermutation[random.Next(kFillerChoices)]);
  return buffer;
}

std::vector<uint8_t> EncodeBestPlayersFile(const BestPlayers& table, uint8_t soundEnabled,
                                           int32_t chosenLevel, const BestPlayersFiller& filler,
                                           std::string_view fingerprint) {
  BestPlayersFiller buffer = filler;
  std::vector<uint8_t> bytes;
  bytes.reserve(kBestPlayersFileSize);
  // Names longer than the reader accepts would make the whole file unreadable; the game never
  // makes one, and none is ever written.
  for (const BestPlayerSlot& slot : table.slots)
    AppendRecord(bytes, buffer, DisguiseName(slot.Name.substr(0, kMaxNameLength)), kNameRecordSize);
  for (const BestPlayerSlot& slot : table.slots) {
    bytes.resize(bytes.size() + kResultSize);
    WriteInt64LE(bytes.data() + bytes.size() - kResultSize, slot.Score);
    WriteInt64LE(bytes.data() + bytes.size() - 8, slot.Level);
  }
  bytes.push_back(soundEnabled);
  bytes.resize(bytes.size() + 4);
  WriteInt32LE(bytes.data() + kChosenLevelAt, chosenLevel);
  AppendRecord(bytes, buffer, fingerprint, kFingerprintRecordSize);
  return bytes;
}

std::vector<uint8_t> EncodeBestPlayersFile(const BestPlayers& table, uint8_t soundEnabled,
                                           int32_t chosenLevel, Random& random,
                                           std::string_view fingerprint) {
  return EncodeBestPlayersFile(table, soundEnabled, chosenLevel, DrawBestPlayersFiller(random),
                               fingerprint);
}

FileWriteResult SaveBestPlayers(const BestPlayers& table, uint8_t soundEnabled, int32_t chosenLevel,
                                const SavePlace& place, Random& random, const SystemFacts& facts) {
  // A failed save leaves the old file as it was; the table stays in memory for the next try.
  return ReplaceFileBytes(place.File(), EncodeBestPlayersFile(table, soundEnabled, chosenLevel,
                                                              random, BuildFingerprint(facts)));
}

}  // namespace kv
