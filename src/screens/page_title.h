#pragma once
#include <string_view>

namespace kv {

struct AssetCatalogue;
class Bitmap;

// The backdrop of the story, best players and name entry pages with the page's title over it,
// shadow first.
void DrawPageTitle(AssetCatalogue& assets, Bitmap& page, std::string_view title);

}  // namespace kv
