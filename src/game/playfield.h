#pragma once
#include <cstdint>

namespace kv {

struct AssetCatalogue;
class Bitmap;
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
// Draws frame `frame` of an item (for a captive bubble, with its shadow) where it stands on
// cell (column, row) of a maze shifted down by offset pixels.
void DrawItemFrame(const AssetCatalogue& assets, Bitmap& target, int32_t item, int frame,
                   int column, int row, int offset);
// The figure's screen anchor for the cell the player stands on.
void PlacePlayerSprite(PlayState& game, const AssetCatalogue& assets);
// Draws the figure's shadow and the figure, lifted while jumping; plays the jump and
// footstep sounds.
void DrawPlayer(PlayState& game, Machinery& machine, int frame, int x, int y);
// Draws frame `frame` of the figure's shadow and of the figure at the anchor (x, y).
void DrawFigure(const AssetCatalogue& assets, Bitmap& target, int frame, int x, int y);

}  // namespace kv
