/*
 * Composes the story page in EffectBuffer and lets DissolveToScreen bring it to the player once it
 * is whole. The title has to be drawn first, because its backdrop goes on with it and would cover
 * text already there.
 */
#include "screens/story.h"

#include <array>
#include <string_view>

#include "game/machinery.h"
#include "game/play_state.h"
#include "graphics/dissolve.h"
#include "screens/page_title.h"

namespace kv {

namespace {

// Spaces as they stand: the page was set by hand in a monospaced font.
constexpr std::array<std::string_view, 12> kStoryLines = {
    " Here  we  are  back  to  bubbles world.",
    "This  time  they  wanted  to  explore  a",
    "strange maze in the space. But something",
    "went wrong and they got lost in the maze",
    " Help  to our brave capitan john to save",
    "his friends.",
    " You can show to john the  right way  by",
    "pressing arrow buttons.To play with Your",
    "left hand use D,X,Z and C buttons.",
    " There  are  99  levels to pass and nine",
    "bubbles to save.",
    " Good Luck...",
};

}  // namespace

void ShowStory(PlayState& game, Machinery& machine) {
  game.GameState = kStateStory;
  Bitmap& page = machine.screen.EffectBuffer;
  DrawPageTitle(machine.assets, page, "Korvane");
  BitmapFont& font = machine.assets.fnt6SWB;
  font.Glyphs.DrawMode = kDrawNormal;
  // One line every 20 pixels from y 100 down: the twelfth, index 11, stands at 320.
  for (size_t line = 0; line < kStoryLines.size(); ++line)
    DrawText(font, 20, 100 + 20 * static_cast<int>(line), kStoryLines[line], page);
  DissolveToScreen(machine.screen);
  // Any key closes this page, so a key left from before the dissolve must not count as the
  // player's answer to it.
  ForgetKeys(game);
}

}  // namespace kv
