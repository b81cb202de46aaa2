#pragma once

namespace kv {

struct Machinery;
struct PlayState;

// The first input: the start page that the EffectBuffer holds dissolves in.
void ShowStartPage(PlayState& game, Machinery& machine);
// Start page and story: any key leads to the main menu.
void StartPageFrame(PlayState& game, Machinery& machine);
void StoryFrame(PlayState& game, Machinery& machine);

}  // namespace kv
