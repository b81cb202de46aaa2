/*
 * Clips one frame of a sheet to the target and copies it with the loop that fits the sheet's
 * DrawMode and coding. The copy loops do not clip to the target themselves, so they depend on the
 * rectangle worked out here.
 */
#include <algorithm>

#include "graphics/copy_loops.h"
#include "graphics/sprite_sheet.h"

namespace kv {

namespace {

using CopyLoop = void (*)(const Bitmap&, int, int, int, int, Bitmap&, int, int);

// The order matters: a shadow bit wins over the rest, and transparency on alternate squares is
// tested before either of its bits alone.
CopyLoop ChooseCopyLoop(uint16_t mode, bool skipCoded) {
  if (mode & kShadowEven) return skipCoded ? SkipCopyShadowEven : CopyShadowEven;
  if (mode & kShadowOdd) return skipCoded ? SkipCopyShadowOdd : CopyShadowOdd;
  if ((mode & kEvenSquares) && (mode & kTransparent))
    return skipCoded ? SkipCopyTransparentEven : CopyTransparentEven;
  if ((mode & kOddSquares) && (mode & kTransparent))
    return skipCoded ? SkipCopyTransparentOdd : CopyTransparentOdd;
  if (mode & kTransparent) return skipCoded ? SkipCopyTransparent : CopyTransparent;
  if (mode & kEvenSquares) return CopyEven;
  if (mode & kOddSquares) return CopyOdd;
  return CopyBlock;
}

}  // namespace

void DrawSprite(const SpriteSheet& sheet, int frame, Bitmap& target, int x, int y) {
  if (!sheet.Loaded || frame > sheet.FrameCount || frame < 1 || target.Empty()) return;
  int width = sheet.FrameWidth;
  int height = sheet.FrameHeight;
  int srcX = 0;
  int srcY = 0;
  // At x = -5 a frame 20 wide starts at its column 5 and keeps 15 columns.
  if (x < 0) {
    srcX = -x;
    width += x;
    x = 0;
  }
  if (y < 0) {
    srcY = -y;
    height += y;
    y = 0;
  }
  // Frames are stacked downwards in the picture: frame 3 of height 20 starts at row 40.
  srcY += (frame - 1) * sheet.FrameHeight;
  if (target.Width() < x + width) width = target.Width() - x;
  if (target.Height() < y + height) height = target.Height() - y;
  // Never read past the picture, whatever its trailer claimed.
  width = std::min(width, sheet.Picture.Width() - srcX);
  height = std::min(height, sheet.Picture.Height() - srcY);
  // A frame wholly outside ends here; a negative width would become a huge size in CopyBlock's
  // memcpy.
  if (width <= 0 || height <= 0) return;
  if (!(sheet.DrawMode & kVisible)) return;
  ChooseCopyLoop(sheet.DrawMode, sheet.SkipCoded)(sheet.Picture, srcX, srcY, width, height, target,
                                                  x, y);
}

}  // namespace kv
