/*
 * Helpers for the asset tests: a shared catalogue loaded on first use, the bounding box of a
 * picture's drawn pixels, and a single frame on an empty screen.
 */
#include "assetgen/built_data.h"

#include <algorithm>
#include <memory>

namespace kv::testing {

const AssetCatalogue& BuiltAssets() {
  static const std::unique_ptr<AssetCatalogue> assets = [] {
    auto loaded = std::make_unique<AssetCatalogue>();
    LoadAssets(*loaded, BuiltGameFolder());
    return loaded;
  }();
  return *assets;
}

art::Box DrawnBox(const Bitmap& picture) {
  // The starting values lie beyond the opposite edges, so the first drawn pixel sets all four;
  // right stays -1 for a blank picture.
  int left = picture.Width(), top = picture.Height(), right = -1, bottom = -1;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.Row(y)[x] != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

Bitmap DrawnOnScreen(const SpriteSheet& sheet, int frame, int x, int y) {
  Bitmap screen(kScreenWidth, kScreenHeight);
  // A copy, because the caller's sheet is const and may belong to the shared catalogue.
  SpriteSheet normal = sheet;
  normal.DrawMode = kDrawNormal;
  DrawSprite(normal, frame, screen, x, y);
  return screen;
}

}  // namespace kv::testing
