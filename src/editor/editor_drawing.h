#pragma once

namespace kv {

class LevelEditor;
struct EditorScreen;
struct Machinery;
struct PlayState;

// Draws the editor's picture into the machinery's screen: the level's maze with the game's own
// DrawGrid, tiles and items in its floor style, the pointed cell and the cursor outlined, the
// palette, the level's name, style and time; or the page of keys and levels. `view` is the
// play the maze is drawn for (its tile frames, ticks and generator), never a game in play.
void DrawEditor(PlayState& view, Machinery& machine, const LevelEditor& editor,
                const EditorScreen& screen);

}  // namespace kv
