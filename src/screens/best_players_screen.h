#pragma once
#include <array>
#include <string_view>

#include "persist/best_players.h"

namespace kv {

struct Machinery;
struct PlayState;

// A visible row of the table: the rank digit, a space, the name in 15 places, a space and the
// score right-aligned in the last 12 places (its last 12 digits). Always 30 characters, built
// without allocating since the blinking row is rebuilt every frame.
class BestPlayersRow {
 public:
  BestPlayersRow(int rank, const BestPlayerSlot& slot);
  std::string_view View() const { return {chars_.data(), chars_.size()}; }

 private:
  std::array<char, 30> chars_;
};

// Enters the table of the nine best results: composed off-screen and dissolved in.
void ShowBestPlayers(PlayState& game, Machinery& machine);
// Blinks the entry just added, if any; any key returns to the menu.
void BestPlayersFrame(PlayState& game, Machinery& machine);

}  // namespace kv
