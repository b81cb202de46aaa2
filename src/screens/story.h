#pragma once
namespace kv {

struct GameContext;

// Enters the story page: composes the title and the twelve lines off-screen and dissolves them
// in. Any key then returns to the menu (StoryFrame).
void ShowStory(GameContext& game);

}  // namespace kv
