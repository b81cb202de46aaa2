/*
 * Carries the best players, sound switch and chosen level a game started from into its recording
 * and back. RecordedTable encodes them bound to no machine; PlaceRecordedTable decodes those
 * bytes, binds the content to the facts it is given and writes it as the place's best-players
 * file. An empty byte list stands for the defaults on both sides, so nothing is encoded or written
 * for it.
 */
#include "shell/record/recorded_table.h"

#include <optional>

#include "base/replace_file.h"
#include "game/play_state.h"
#include "persist/best_players_file.h"
#include "persist/fingerprint.h"

namespace kv {

namespace {

// Bound to no machine: a recording is no one's file, only the table it holds.
const std::string kNoFingerprint;

bool SameTable(const BestPlayers& a, const BestPlayers& b) {
  for (int slot = 1; slot <= kBestPlayerSlots; ++slot)
    if (a.Slot(slot).Name != b.Slot(slot).Name || a.Slot(slot).Score != b.Slot(slot).Score ||
        a.Slot(slot).Level != b.Slot(slot).Level)
      return false;
  return true;
}

}  // namespace

std::vector<uint8_t> RecordedTable(const PlayState& game) {
  const BestPlayersFileContent defaults = DefaultBestPlayersFileContent();
  // All three parts must match: the default table with the sound switched the other way still has
  // to be recorded.
  if (game.SoundEnabled == defaults.soundEnabled && game.ChosenLevel == defaults.chosenLevel &&
      SameTable(game.bestPlayers, defaults.table))
    return {};
  // The filler is never read; the game's generator is left alone.
  return EncodeBestPlayersFile(game.bestPlayers, game.SoundEnabled, game.ChosenLevel,
                               BestPlayersFiller{}, kNoFingerprint);
}

bool PlaceRecordedTable(const std::vector<uint8_t>& bytes, const SavePlace& place,
                        const SystemFacts& facts, std::string& error) {
  PrepareSavePlace(place);
  if (bytes.empty()) return true;
  // Read with the same fingerprint RecordedTable encodes with. The file is replaced further down,
  // only once the bytes have proved readable.
  const std::optional<BestPlayersFileContent> content =
      ParseBestPlayersFile(bytes, {&kNoFingerprint, 1});
  if (!content) {
    error = "the recording's table is not a best-players file";
    return false;
  }
  // The content is encoded anew instead of copied, because the placed file must carry the
  // fingerprint built from `facts`.
  const FileWriteResult written = ReplaceFileBytes(
      place.File(),
      EncodeBestPlayersFile(content->table, content->soundEnabled, content->chosenLevel,
                            BestPlayersFiller{}, BuildFingerprint(facts)));
  if (!written.Written()) error = "cannot lay the recording's table down: " + written.error;
  return written.Written();
}

}  // namespace kv
