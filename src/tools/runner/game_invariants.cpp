#include "tools/runner/game_invariants.h"

#include <string_view>

#include "screens/menu.h"
#include "sound/sound_bank.h"

namespace kv {

namespace {

std::string OutOf(const char* name, int64_t value, int64_t low, int64_t high) {
  if (value >= low && value <= high) return {};
  return std::string(name) + " is " + std::to_string(value) + ", outside " + std::to_string(low) +
         ".." + std::to_string(high);
}

std::string CheckLayer(const char* name, const Layer& layer, int32_t highest) {
  for (int row = 1; row <= kGridSize; ++row)
    for (int column = 1; column <= kGridSize; ++column) {
      const std::string cell =
          std::string(name) + "(" + std::to_string(column) + "," + std::to_string(row) + ")";
      if (std::string breach = OutOf(cell.c_str(), layer.At(column, row), 0, highest);
          !breach.empty())
        return breach;
    }
  return {};
}

}  // namespace

void GameInvariants::BeforeFrame(const PlayState& game) { start_ = game; }

std::string GameInvariants::AfterFrame(const PlayState& game, SoundLog* log) {
  const GameProgress& progress = game.progress;
  const Player& player = game.player;
  const int32_t levels = game.grid.LevelCount;
  // A menu frame that starts on Crack Level with the pointer at rest (the menu parks it at -1
  // after using it) draws Crack Level highlighted, which brings the chosen level into range.
  if (start_.GameState == kStateMenu && !start_.Paused && start_.MenuSelection == kMenuCrackLevel &&
      start_.MouseX == -1)
    chosenLevelSettled_ = true;
  std::string breach = OutOf("GameState", game.GameState, kStateTitle, kStateStartPage);
  if (breach.empty()) breach = OutOf("Lives", progress.Lives, 0, 10);
  if (breach.empty()) breach = OutOf("Bubbles", progress.Bubbles, 0, 9);
  if (breach.empty()) breach = OutOf("Player.FromCol", player.FromCol, 1, kGridSize);
  if (breach.empty()) breach = OutOf("Player.FromRow", player.FromRow, 1, kGridSize);
  if (breach.empty()) breach = OutOf("Player.ToCol", player.ToCol, 1, kGridSize);
  if (breach.empty()) breach = OutOf("Player.ToRow", player.ToRow, 1, kGridSize);
  if (breach.empty()) breach = CheckLayer("FloorLayer", game.grid.FloorLayer, 11);
  if (breach.empty()) breach = CheckLayer("ItemLayer", game.grid.ItemLayer, 7);
  if (breach.empty() && chosenLevelSettled_)
    breach = OutOf("ChosenLevel", game.ChosenLevel, 1, levels);
  // A game, also one started on the chosen level, is always on a level that exists.
  if (breach.empty() && (game.GameState == kStatePlay || game.GameState == kStateLevelIntro))
    breach = OutOf("GameProgress.Level", progress.Level, 1, levels);
  if (log != nullptr) {
    for (const SoundRequest& request : log->requests) {
      // A stop names no sound.
      if (breach.empty() && std::string_view(request.op) != "StopSound")
        breach = OutOf((std::string("sound id of ") + request.op).c_str(), request.id, 0,
                       kSoundSlots - 1);
    }
    log->requests.clear();
  }
  return breach;
}

}  // namespace kv
