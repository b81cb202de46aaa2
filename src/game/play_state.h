#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "base/key_table.h"
#include "base/press_queue.h"
#include "base/random.h"
#include "game/game_progress.h"
#include "game/level_grid.h"
#include "game/level_pack.h"
#include "game/player.h"
#include "game/star.h"
#include "game/tile_placement.h"
#include "persist/best_players.h"

namespace kv {

// Screen numbers.
enum GameStateValue : int32_t {
  kStateTitle = -1,
  kStatePlay = 0,
  kStateLevelIntro = 1,
  kStateMenu = 2,
  kStateBestPlayers = 3,
  kStateStory = 4,
  kStateNameEntry = 5,
  kStateStartPage = 6,
};

// Every record the rules and the screens read or write: one game as a plain value. Copying it
// copies the game, which is how the solver branches and the checkers look back a frame; the
// window's pictures and sounds live apart, in its Machinery.
struct PlayState {
  Random random;

  // Frame tick and input.
  int32_t GameState = kStateTitle;
  bool Paused = false;
  int32_t FrameTicks = 0;
  int32_t LevelTicks = 0;
  int32_t PanelTicks = 0;
  int32_t MouseX = 0;
  int32_t MouseY = 0;
  KeyTable keys;
  PressQueue presses;  // made but not yet acted on, oldest first

  // Play. The levels played: a pack read from a file, or none for the eleven built in.
  std::shared_ptr<const LevelPack> levels;
  GameProgress progress;
  LevelGrid grid;
  OutgoingGrid outgoing;
  Player player;
  std::array<Star, kStarCount> stars;
  // brk09.cnz frame for each floor code; the plain floor's entry follows the level's style.
  std::array<int32_t, 12> TileFrames = kFloorTileFrames;
  int32_t IntroOffset = 0;

  // Front-end.
  int32_t MenuSelection = 1;
  int32_t ChosenLevel = 1;
  int32_t NewEntryRank = 0;
  // The character a gamepad is choosing on the name entry, not yet part of the name; 0 for none.
  int32_t NameLetter = 0;
  BestPlayers bestPlayers;
  uint8_t SoundEnabled = 0;  // 0 off, anything else on; saved with the table
};

// A new screen, the pause and its end start with no key down and no press waiting: a key meant
// for one screen never acts on the next.
inline void ForgetKeys(PlayState& game) {
  game.keys.ClearKeys();
  game.presses.Clear();
}

}  // namespace kv
