#pragma once

namespace kv {

struct GameContext;

// The first input: the start page that the EffectBuffer holds dissolves in.
void ShowStartPage(GameContext& game);
// Start page and story: any key leads to the main menu.
void StartPageFrame(GameContext& game);
void StoryFrame(GameContext& game);

}  // namespace kv
