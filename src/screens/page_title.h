#pragma once
#include <string_view>

namespace kv {

struct GameContext;
class Bitmap;

// The backdrop of the story, best players and name entry pages with the page's title over it,
// shadow first.
void DrawPageTitle(GameContext& game, Bitmap& page, std::string_view title);

}  // namespace kv
