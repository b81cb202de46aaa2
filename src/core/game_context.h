#pragma once
#include <array>
#include <cstdint>
#include <filesystem>

#include "base/key_table.h"
#include "base/random.h"
#include "game/game_progress.h"
#include "game/level_grid.h"
#include "game/player.h"
#include "game/star.h"
#include "graphics/asset_catalogue.h"
#include "graphics/screen.h"
#include "persist/best_players.h"
#include "persist/save_place.h"
#include "sound/sound_bank.h"

namespace kv {

class Host;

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

// Every record of one game, owned by its window. A test builds a fresh one in one line.
struct GameContext {
  GameContext() = default;
  GameContext(const GameContext&) = delete;
  GameContext& operator=(const GameContext&) = delete;

  std::filesystem::path GameFolder = ".";  // holds DATA/
  SavePlace Saves = SavePlace(GameFolder);  // where the best-players file is kept
  Host* host = nullptr;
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

  // Pictures and sound.
  Screen screen;
  AssetCatalogue assets;
  SoundBank sound;

  // Play.
  GameProgress progress;
  LevelGrid grid;
  OutgoingGrid outgoing;
  Player player;
  std::array<Star, kStarCount> stars;
  // brk09.cnz frame for each floor code; the plain floor's entry follows the level's style.
  std::array<int32_t, 12> TileFrames = {0, 1, 10, 11, 15, 19, 18, 20, 16, 7, 8, 21};
  int32_t IntroOffset = 0;

  // Front-end.
  int32_t MenuSelection = 1;
  int32_t ChosenLevel = 1;
  int32_t NewEntryRank = 0;
  BestPlayers bestPlayers;
};

// Attaches the host to every part that talks to it.
inline void AttachHost(GameContext& game, Host* host) {
  game.host = host;
  game.screen.host = host;
  game.sound.host = host;
}

}  // namespace kv
