/*
 * Sets the game up in two steps: InitialiseModules loads the sounds, pictures and stored best
 * players and gathers what was skipped, then InitGame puts the play into its title state. The
 * order matters, as InitGame starts the title music by the sound switch that LoadBestPlayers has
 * brought back.
 */
#include "shell/init_game.h"

#include "game/levels.h"
#include "game/machinery.h"
#include "game/play_sounds.h"
#include "game/play_state.h"
#include "graphics/data_manifest.h"
#include "graphics/dissolve.h"
#include "platform/screen_size.h"
#include "screens/best_players_store.h"
#include "screens/menu.h"

namespace kv {

std::vector<std::string> InitialiseModules(PlayState& game, Machinery& machine) {
  std::vector<std::string> skipped;
  const std::string soundDamage = LoadSoundBank(machine.sound, machine.GameFolder);
  // A damaged sound bank is only noted, and start-up goes on to the pictures.
  if (!soundDamage.empty())
    skipped.push_back("DATA/" + std::string(kSoundBankFile) + ": " + soundDamage);
  const std::vector<std::string> pictures = LoadAssets(machine.assets, machine.GameFolder);
  skipped.insert(skipped.end(), pictures.begin(), pictures.end());
  // Also brings back the sound switch and the chosen start level.
  LoadBestPlayers(game, machine);
  InitDissolveOrder(machine.screen, game.random);
  return skipped;
}

void InitGame(PlayState& game, Machinery& machine) {
  PlayLooped(machine.sound, game.SoundEnabled, kSoundTitleMusic);
  game.MouseX = 0;
  game.MouseY = 0;
  game.MenuSelection = kMenuStart;
  game.GameState = kStateTitle;
  game.LevelTicks = 0;
  game.FrameTicks = 0;
  game.PanelTicks = 0;
  for (Star& star : game.stars) {
    star.ColourBase = 23;
    star.Speed = game.random.Next(15) + 2;
    star.X = game.random.Next(kScreenWidth);
    star.Y = game.random.Next(kScreenHeight);
  }
  game.progress.Lives = 5;
  game.progress.Level = 1;
  game.progress.Score = 0;
  game.progress.Bubbles = 0;
  game.Paused = false;
  // StartLevel is given nothing but the game, so the level number and the lives must be in place
  // before it runs.
  StartLevel(game);
}

}  // namespace kv
