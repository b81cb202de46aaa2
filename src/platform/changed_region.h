#pragma once
#include <cstdint>
#include <vector>

namespace kv {

// A rectangle of picture pixels: columns x .. x + width - 1, rows y .. y + height - 1.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where a new picture differs from the one before it, as a few rectangles that together cover
// every changed pixel. The picture is looked at in bands of kBandHeight rows and tiles of
// kTileWidth columns: a band's rectangles span the changed tiles side by side and only the band's
// changed rows, and a rectangle continues into the next band while it keeps its columns. Coarse
// enough that scattered stars give tens of rectangles, not thousands; fine enough that a changed
// pixel costs at most one tile's width of conversion.
class ChangedRegion {
 public:
  static constexpr int kTileWidth = 32;
  static constexpr int kBandHeight = 8;

  // The rectangles where after differs from before (both width x height, rows top to bottom);
  // none when the pictures are equal. Valid until the next call.
  const std::vector<PixelRect>& Find(const uint8_t* before, const uint8_t* after, int width,
                                     int height);

 private:
  std::vector<uint8_t> changedTiles_;
  std::vector<PixelRect> rects_;
  std::vector<PixelRect> open_;       // rectangles the band above ended with
  std::vector<PixelRect> continued_;  // this band's, some of them continued from above
};

}  // namespace kv
