/*
 * Compares two pictures of one byte per pixel and returns rectangles that cover the differences.
 * Each band marks its changed tiles, joins neighbours into runs and matches those with open_, the
 * rectangles that may still grow. Rectangles that did not grow move to rects_, as do those still
 * open after the last band. The member vectors are reused between calls.
 */
#include "platform/changed_region.h"

#include <algorithm>
#include <cstring>

namespace kv {

const std::vector<PixelRect>& ChangedRegion::Find(const uint8_t* before, const uint8_t* after,
                                                  int width, int height) {
  rects_.clear();
  if (width <= 0 || height <= 0) return rects_;
  // Rounded up, so a width of 100 gives four tiles, the last only 4 pixels wide.
  const int tiles = (width + kTileWidth - 1) / kTileWidth;
  changedTiles_.assign(static_cast<size_t>(tiles), 0);
  open_.clear();
  for (int top = 0; top < height; top += kBandHeight) {
    const int bottom = std::min(top + kBandHeight, height);
    std::fill(changedTiles_.begin(), changedTiles_.end(), uint8_t{0});
    int firstRow = -1;
    int lastRow = -1;
    for (int y = top; y < bottom; ++y) {
      const uint8_t* old = before + static_cast<size_t>(y) * width;
      const uint8_t* now = after + static_cast<size_t>(y) * width;
      if (std::memcmp(old, now, static_cast<size_t>(width)) == 0) continue;
      if (firstRow < 0) firstRow = y;
      lastRow = y;
      for (int tile = 0; tile < tiles; ++tile) {
        const int x = tile * kTileWidth;
        if (!changedTiles_[static_cast<size_t>(tile)] &&
            std::memcmp(old + x, now + x, static_cast<size_t>(std::min(kTileWidth, width - x))) !=
                0)
          changedTiles_[static_cast<size_t>(tile)] = 1;
      }
    }
    // The band's runs of changed tiles; a run under a rectangle of the same columns that ends
    // right above it makes that rectangle taller instead of starting a new one.
    continued_.clear();
    // A band without changes skips this loop and leaves continued_ empty, which closes every open
    // rectangle below.
    for (int tile = 0; firstRow >= 0 && tile < tiles;) {
      if (!changedTiles_[static_cast<size_t>(tile)]) {
        ++tile;
        continue;
      }
      int end = tile;
      while (end < tiles && changedTiles_[static_cast<size_t>(end)]) ++end;
      const int x = tile * kTileWidth;
      PixelRect run{x, firstRow, std::min(end * kTileWidth, width) - x, lastRow - firstRow + 1};
      const auto above = std::find_if(open_.begin(), open_.end(), [&](const PixelRect& r) {
        return r.x == run.x && r.width == run.width && r.y + r.height == run.y;
      });
      // Rows 5 to 7 followed by rows 8 and 9 in the same columns become one rectangle with y 5 and
      // height 5. Erasing the old one keeps it from being output as well.
      if (above != open_.end()) {
        run.y = above->y;
        run.height += above->height;
        open_.erase(above);
      }
      continued_.push_back(run);
      tile = end;
    }
    rects_.insert(rects_.end(), open_.begin(), open_.end());
    open_.swap(continued_);
  }
  rects_.insert(rects_.end(), open_.begin(), open_.end());
  return rects_;
}

}  // namespace kv
