#pragma once
#include "graphics/bitmap.h"

namespace kv {

// The copy family: the width x height rectangle at (srcX, srcY) of the source goes to
// (dstX, dstY) of the target. They differ only in which pixels they write. None clips: the
// rectangle must lie inside both pictures. Square parity is taken on target coordinates.
#define KV_COPY_LOOP(name)                                                                   \
  void name(const Bitmap& source, int srcX, int srcY, int width, int height, Bitmap& target, \
            int dstX, int dstY)

KV_COPY_LOOP(CopyBlock);            // every pixel
KV_COPY_LOOP(CopyTransparent);      // non-zero source pixels
KV_COPY_LOOP(CopyEven);             // every pixel, on even squares
KV_COPY_LOOP(CopyOdd);              // every pixel, on odd squares
KV_COPY_LOOP(CopyTransparentEven);  // non-zero source pixels, on even squares
KV_COPY_LOOP(CopyTransparentOdd);   // non-zero source pixels, on odd squares
KV_COPY_LOOP(CopyShadowEven);       // colour 0 under non-zero source pixels, on even squares
KV_COPY_LOOP(CopyShadowOdd);        // colour 0 under non-zero source pixels, on odd squares

// Skip-aware relatives for sprite pictures: a 255 starts a skipped run whose 16-bit count
// follows it; the target under the marker and the counted columns stays unchanged. Rows are
// scanned from the picture's column 0, so a run that starts left of srcX is honoured too.
KV_COPY_LOOP(SkipCopyTransparent);
KV_COPY_LOOP(SkipCopyTransparentEven);
KV_COPY_LOOP(SkipCopyTransparentOdd);
KV_COPY_LOOP(SkipCopyShadowEven);
KV_COPY_LOOP(SkipCopyShadowOdd);

#undef KV_COPY_LOOP

}  // namespace kv
