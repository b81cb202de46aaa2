#include "shell/run_frame.h"

#include "game/level_intro.h"
#include "game/machinery.h"
#include "game/movement.h"
#include "game/play_state.h"
#include "game/playfield.h"
#include "game/status_panel.h"
#include "game/tick_counter.h"
#include "screens/best_players_screen.h"
#include "screens/menu.h"
#include "screens/name_entry.h"
#include "shell/end_of_game.h"
#include "shell/frame_press.h"
#include "shell/pause.h"
#include "shell/screen_notice_drawing.h"
#include "shell/simple_screens.h"

namespace kv {

bool RunFrame(PlayState& game, Machinery& machine) {
  TakeFramePress(game);
  if (PauseFrame(game, machine)) return false;
  game.FrameTicks = AdvanceTick(game.FrameTicks);
  game.LevelTicks = AdvanceTick(game.LevelTicks);
  const int32_t startingState = game.GameState;
  bool endProgram = false;
  switch (game.GameState) {
    case kStateStartPage:
      StartPageFrame(game, machine);
      break;
    case kStateNameEntry:
      NameEntryFrame(game, machine);
      break;
    case kStateStory:
      StoryFrame(game, machine);
      break;
    case kStateBestPlayers:
      BestPlayersFrame(game, machine);
      break;
    case kStateMenu:
      endProgram = MenuFrame(game, machine) == MenuRequest::kEndProgram;
      break;
    case kStatePlay:
      DrawPlayfield(game, machine);
      GameStep(game, machine);
      DrawStatusPanel(game, machine);
      if (game.keys.IsKeyDown(kKeyE)) game.GameState = kStateMenu;
      // The game has ended, by E or by its own rules.
      if (game.GameState == kStateMenu) DecideEndOfGame(game, machine);
      break;
    case kStateLevelIntro:
      LevelIntro(game, machine);
      break;
    default:
      break;
  }
  // A change of screen presents its own first picture, and presses made for the old screen are
  // not acted on by the new one.
  if (game.GameState == startingState) {
    DrawScreenNotice(machine);
    RepaintDrawTarget(machine.screen);
  } else {
    game.presses.Clear();
  }
  return endProgram;
}

}  // namespace kv
