#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/changed_region.h"

namespace kv {

// The picture scaled to any size with its pixels kept crisp ("sharp bilinear"): as if enlarged
// by the whole zoom just above the size with nearest neighbour, then reduced to the exact size
// with linear filtering. A display pixel is then one picture pixel's colour, or, where two
// picture pixels meet, a mix of the two: every edge stays one display pixel sharp, and each
// picture column gets the same number of display columns, give or take one. At a whole zoom
// this is plain nearest neighbour, byte for byte.
class SharpScaler {
 public:
  // Prepares the scaling of a pictureWidth x pictureHeight picture to width x height display
  // pixels (no work when the sizes are those already prepared).
  void Prepare(int pictureWidth, int pictureHeight, int width, int height);

  // The display pixels, relative to the scaled picture's top left, that the picture pixels of
  // rect reach (a mixed column or row at either side included).
  PixelRect DisplayRect(const PixelRect& rect) const;

  // Converts the display pixels that the picture rectangle rect reaches: each picture pixel
  // through the palette (32-bit pixels of four 8-bit channels in any order), scaled. target is
  // where the scaled picture's top left pixel lands; pitch counts target pixels from one row to
  // the next.
  void Convert(const uint8_t* pixels, const PixelRect& rect, const uint32_t* palette,
               uint32_t* target, ptrdiff_t pitch);

  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  // One display column (or row): the picture pixel it shows and the weight, out of 256, of the
  // next picture pixel mixed into it (0 for a pure one).
  struct Tap {
    int from = 0;
    int weight = 0;
  };
  // For one axis: each display pixel's tap, and for each picture pixel the first and last
  // display pixels it reaches.
  struct Axis {
    std::vector<Tap> taps;
    std::vector<int> first;
    std::vector<int> last;
    void Prepare(int pictureSize, int size);
  };
  // The picture row y scaled across display columns x0 .. x1 - 1 into out.
  void ScaleRow(const uint8_t* row, const uint32_t* palette, int x0, int x1, uint32_t* out) const;

  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  int width_ = 0;
  int height_ = 0;
  Axis columns_;
  Axis rows_;
  // Two scaled picture rows, kept while the display rows that mix them are written.
  std::vector<uint32_t> upper_;
  std::vector<uint32_t> lower_;
};

}  // namespace kv
