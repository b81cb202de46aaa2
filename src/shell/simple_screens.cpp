#include "shell/simple_screens.h"

#include "core/game_context.h"
#include "graphics/dissolve.h"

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
  game.keys.ClearKeys();
}

void StoryFrame(GameContext& game) {
  if (!game.keys.AnyKeyDown()) return;
  game.GameState = kStateMenu;
  game.keys.ClearKeys();
}

}  // namespace kv
