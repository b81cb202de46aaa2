/*
 * Draws the shared backdrop, then the title twice in one font: the shadow copy lies 6 pixels right
 * of and 3 below the plain one, which is drawn last and so stays on top.
 */
#include "screens/page_title.h"

#include "graphics/asset_catalogue.h"

namespace kv {

void DrawPageTitle(AssetCatalogue& assets, Bitmap& page, std::string_view title) {
  const SpriteSheet& backdrop = assets.menuBA7;
  DrawSprite(backdrop, 1, page, backdrop.OffsetX, backdrop.OffsetY);
  BitmapFont& font = assets.fnt6SWBB;
  {
    ScopedDrawMode shadow(font.Glyphs, kDrawShadow);
    DrawText(font, 131, 43, title, page);
  }
  DrawText(font, 125, 40, title, page);
}

}  // namespace kv
