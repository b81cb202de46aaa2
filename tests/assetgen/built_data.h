#pragma once
#include <filesystem>

#include "graphics/asset_catalogue.h"
#include "graphics/bitmap.h"
#include "support/built_game.h"
#include "tools/assetgen/art_geometry.h"

namespace kv::testing {

// The catalogue loaded from the built game folder once for all tests, as the game loads it.
const AssetCatalogue& BuiltAssets();

// The box round the non-zero pixels of a picture; width 0 when there are none.
art::Box DrawnBox(const Bitmap& picture);

// Frame `frame` of the sheet drawn in the normal mode at (x, y) of an empty screen.
Bitmap DrawnOnScreen(const SpriteSheet& sheet, int frame, int x, int y);

}  // namespace kv::testing
