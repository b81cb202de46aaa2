#include "shell/simple_screens.h"

#include "core/game_context.h"
#include "graphics/dissolve.h"
#include "screens/menu.h"

namespace kv {

void ShowStartPage(GameContext& game) {
  game.GameState = kStateStartPage;
  DissolveToScreen(game.screen);
  game.keys.ClearKeys();
}

void StartPageFrame(GameContext& game) {
  if (!game.keys.AnyKeyDown()) return;
  game.GameState = kStateMenu;
  PlayLooped(game.sound, 20);
  ShowMenu(game);
  game.keys.ClearKeys();
}

void StoryFrame(GameContext& game) {
  if (!game.keys.AnyKeyDown()) return;
  game.GameState = kStateMenu;
  // The menu's music has kept playing behind the story.
  ShowMenu(game);
  game.keys.ClearKeys();
}

}  // namespace kv
