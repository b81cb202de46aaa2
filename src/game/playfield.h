#pragma once

namespace kv {

struct AssetCatalogue;
struct Machinery;
struct PlayState;
struct Screen;
class Layer;

// The play picture behind the figure: backdrop, stars and the current maze.
void DrawPlayfield(PlayState& game, Machinery& machine);
// Advances star index (1..100) by one tick and draws it into the screen's draw target where it
// shows on the dark sky only.
void MoveStar(PlayState& game, Screen& screen, int index);
// Draws a maze from the given layers as a diamond of tiles with their items, shifted down by
// offset pixels. Sets the player's Sink while a jump pad under the player is pressed.
void DrawGrid(PlayState& game, Machinery& machine, int offset, const Layer& floor,
              const Layer& items);
// The figure's screen anchor for the cell the player stands on.
void PlacePlayerSprite(PlayState& game, const AssetCatalogue& assets);
// Draws the figure's shadow and the figure, lifted while jumping; plays the jump and
// footstep sounds.
void DrawPlayer(PlayState& game, Machinery& machine, int frame, int x, int y);

}  // namespace kv
