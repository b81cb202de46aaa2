#pragma once
namespace kv {

struct Machinery;
struct PlayState;

// Enters the story page: composes the title and the twelve lines off-screen and dissolves them
// in. Any key then returns to the menu (StoryFrame).
void ShowStory(PlayState& game, Machinery& machine);

}  // namespace kv
