#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/changed_region.h"
#include "platform/picture_layout.h"
#include "platform/sharp_scaler.h"

namespace kv {

// The picture a display last received, as palette indices with the display palette they went
// through. Bringing the display up to date converts only what changed since then, straight
// into the display's scaled pixels, and names the rectangles that need presenting.
class PresentedPicture {
 public:
  using DisplayPalette = std::array<uint32_t, 256>;

  // The display's 32-bit pixels the picture goes into.
  struct Target {
    uint32_t* pixels = nullptr;  // where the picture's top left pixel lands
    ptrdiff_t pitch = 0;         // pixels from one row of the display to the next
    PictureLayout layout;        // its size there, and the part the display has room for
  };

  // The display no longer holds the picture (a new window surface): the next update converts
  // all of it.
  void Invalidate() { valid_ = false; }

  // The display palette the pictures go through from now on, converted once by the display
  // (a game's palette does not change from one repaint to the next); the next update converts
  // the whole picture through it.
  void SetPalette(const DisplayPalette& palette) {
    palette_ = palette;
    valid_ = false;
  }

  // Converts into target whatever differs from the picture last presented, all of it after
  // Invalidate, a new size, a new scale or a new palette. Returns those rectangles in picture
  // pixels, cut to what the target shows: none when the display already shows this picture.
  const std::vector<PixelRect>& Update(const uint8_t* pixels, int width, int height,
                                       const Target& target);

  // Converts the picture last presented, whole, into a new target (the display's pixels were
  // replaced). Nothing when no picture was presented yet.
  void Redraw(const Target& target);

  // Whether a picture was presented (and kept) at all.
  bool HasPicture() const { return width_ > 0; }

  // The display pixels, from the picture's top left there, that a rectangle Update or Redraw
  // returned was converted into.
  PixelRect DisplayRect(const PixelRect& rect) const { return scaler_.DisplayRect(rect); }

 private:
  // Converts, of the rectangle rect where pixels differ from pixels_, only the changed pixels'
  // neighbourhoods.
  void ConvertChanged(const uint8_t* pixels, int width, const PixelRect& rect,
                      const Target& target);

  bool valid_ = false;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  DisplayPalette palette_{};
  ChangedRegion region_;
  SharpScaler scaler_;
  std::vector<PixelRect> shown_;
  std::vector<PixelRect> open_;       // groups of changed rows the row above ended with
  std::vector<PixelRect> continued_;  // this row's
};

}  // namespace kv
