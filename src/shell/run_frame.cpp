#include "shell/run_frame.h"

#include "core/game_context.h"
#include "game/level_intro.h"
#include "game/movement.h"
#include "game/playfield.h"
#include "game/status_panel.h"
#include "screens/best_players_screen.h"
#include "screens/menu.h"
#include "screens/name_entry.h"
#include "shell/end_of_game.h"
#include "shell/pause.h"
#include "shell/simple_screens.h"

namespace kv {

int AdvanceTick(int tick) { return tick + 1 > 65535 ? 0 : tick + 1; }

void RunFrame(GameContext& game) {
  if (PauseFrame(game)) return;
  game.FrameTicks = AdvanceTick(game.FrameTicks);
  game.LevelTicks = AdvanceTick(game.LevelTicks);
  const int32_t startingState = game.GameState;
  switch (game.GameState) {
    case kStateStartPage:
      StartPageFrame(game);
      break;
    case kStateNameEntry:
      NameEntryFrame(game);
      break;
    case kStateStory:
      StoryFrame(game);
      break;
    case kStateBestPlayers:
      BestPlayersFrame(game);
      break;
    case kStateMenu:
      MenuFrame(game);
      break;
    case kStatePlay:
      DrawPlayfield(game);
      GameStep(game);
      DrawStatusPanel(game);
      if (game.keys.IsKeyDown(kKeyE)) game.GameState = kStateMenu;
      // The game has ended, by E or by its own rules.
      if (game.GameState == kStateMenu) DecideEndOfGame(game);
      break;
    case kStateLevelIntro:
      LevelIntro(game);
      break;
    default:
      break;
  }
  // A change of screen presents its own first picture.
  if (game.GameState == startingState) RepaintDrawTarget(game.screen);
}

}  // namespace kv
