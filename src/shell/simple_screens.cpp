/*
 * Leads from the start page or story to the menu, which is shown here because RunFrame skips its
 * repaint when the state changes.
 */
#include "shell/simple_screens.h"

#include "game/machinery.h"
#include "game/play_sounds.h"
#include "game/play_state.h"
#include "graphics/dissolve.h"
#include "screens/menu.h"

namespace kv {

void ShowStartPage(PlayState& game, Machinery& machine) {
  game.GameState = kStateStartPage;
  DissolveToScreen(machine.screen);
  ForgetKeys(game);
}

void StartPageFrame(PlayState& game, Machinery& machine) {
  if (!game.keys.AnyKeyDown()) return;
  game.GameState = kStateMenu;
  PlayLooped(machine.sound, game.SoundEnabled, kSoundMenuMusic);
  ShowMenu(game, machine);
  // On a change of screen RunFrame clears the presses but not the held keys, so those are dropped
  // here.
  game.keys.ClearKeys();
}

void StoryFrame(PlayState& game, Machinery& machine) {
  if (!game.keys.AnyKeyDown()) return;
  game.GameState = kStateMenu;
  // The menu's music has kept playing behind the story.
  ShowMenu(game, machine);
  game.keys.ClearKeys();
}

}  // namespace kv
