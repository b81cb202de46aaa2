#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "base/replace_file.h"
#include "persist/best_players.h"
#include "persist/save_place.h"
#include "platform/system_facts.h"

namespace kv {

// The best-players file (DATA\one.cfg in a game folder): ten name records of 30 bytes, ten results
// of two signed 64-bit numbers, the sound switch (one byte), the chosen start level (signed 32-bit)
// and the fingerprint record of 255 bytes; 720 bytes, little-endian.
constexpr size_t kBestPlayersFileSize = 720;
constexpr size_t kNameRecordSize = 30;
constexpr size_t kMaxNameLength = 15;  // typed or accepted from the file
// Bytes after the layout's 720 are never read, but a file far larger than that is not ours and
// counts as missing.
constexpr uint64_t kMaxBestPlayersFileBytes = uint64_t{64} * 1024;

// What the file holds.
struct BestPlayersFileContent {
  BestPlayers table;
  uint8_t soundEnabled = 0;
  int32_t chosenLevel = 1;
};

// The file's content (names as typed, unsorted), or nothing when the bytes are short, hold a
// name longer than the game accepts, or carry another fingerprint than the one given: that of
// the machine's and the save folder's facts (BuildFingerprint), given by the caller so that the
// same bytes read the same way anywhere. Bytes after the layout's 720 are ignored.
std::optional<BestPlayersFileContent> ParseBestPlayersFile(std::span<const uint8_t> bytes,
                                                           std::string_view fingerprint);

// What a game starts with when there is no file it may read: the default table, sound off,
// level 1.
BestPlayersFileContent DefaultBestPlayersFileContent();

// Reads the table, the sound switch and the chosen start level from the file at the place.
// A file that is missing, short, malformed or written on another machine or in another folder
// gives the defaults (sound off, level 1). Either way the table is then sorted and saved.
void LoadBestPlayers(BestPlayers& table, uint8_t& soundEnabled, int32_t& chosenLevel,
                     const SavePlace& place, Random& random, const SystemFacts& facts);

// The whole file's bytes, bound to the fingerprint, which ParseBestPlayersFile reads back. Draws
// the 255 filler letters from the generator.
std::vector<uint8_t> EncodeBestPlayersFile(const BestPlayers& table, uint8_t soundEnabled,
                                           int32_t chosenLevel, Random& random,
                                           std::string_view fingerprint);

// Writes the whole file at the place (see ReplaceFileBytes: never a partial file, two games in
// turn). Draws the filler letters first, also when the file then cannot be written; a save that
// cannot be completed leaves the old file untouched and says why.
FileWriteResult SaveBestPlayers(const BestPlayers& table, uint8_t soundEnabled, int32_t chosenLevel,
                                const SavePlace& place, Random& random, const SystemFacts& facts);

}  // namespace kv
