#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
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

// The 255 filler letters a save draws from the generator, as the buffer that every record of the
// file is written over.
using BestPlayersFiller = std::array<uint8_t, 256>;
BestPlayersFiller DrawBestPlayersFiller(Random& random);

// The file's content (names as typed, unsorted), or nothing when the bytes are short, hold a
// name longer than the game accepts, or carry none of the fingerprints given: those of the
// machine's and the save folder's facts (AcceptedFingerprints), given by the caller so that the
// same bytes read the same way anywhere. Bytes after the layout's 720 are ignored.
std::optional<BestPlayersFileContent> ParseBestPlayersFile(std::span<const uint8_t> bytes,
                                                           std::span<const std::string> accepted);

// What a game starts with when there is no file it may read: the default table, sound off,
// level 1.
BestPlayersFileContent DefaultBestPlayersFileContent();

// Reads the table, the sound switch and the chosen start level from the file at the place.
// A file that is missing, short, malformed or written on another machine or in another folder
// gives the defaults (sound off, level 1). Either way the table is then sorted and saved
// (SortBestPlayers), and what that save met is returned.
struct BestPlayersSave;
BestPlayersSave LoadBestPlayers(BestPlayers& table, uint8_t& soundEnabled, int32_t& chosenLevel,
                                const SavePlace& place, Random& random, const SystemFacts& facts);

// The whole file's bytes, bound to the fingerprint, which ParseBestPlayersFile reads back.
std::vector<uint8_t> EncodeBestPlayersFile(const BestPlayers& table, uint8_t soundEnabled,
                                           int32_t chosenLevel, const BestPlayersFiller& filler,
                                           std::string_view fingerprint);
// The same with filler letters drawn from the generator.
std::vector<uint8_t> EncodeBestPlayersFile(const BestPlayers& table, uint8_t soundEnabled,
                                           int32_t chosenLevel, Random& random,
                                           std::string_view fingerprint);

// Lays the whole file down at the place as given, replacing what is there (see ReplaceFileBytes:
// never a partial file): how a tool or a test puts a table in place. The game itself saves
// through SortBestPlayers, which keeps what another game filed meanwhile. Draws the filler
// letters first, also when the file then cannot be written.
FileWriteResult SaveBestPlayers(const BestPlayers& table, uint8_t soundEnabled, int32_t chosenLevel,
                                const SavePlace& place, Random& random, const SystemFacts& facts);

}  // namespace kv
