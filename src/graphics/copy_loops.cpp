#include "graphics/copy_loops.h"

#include <cstring>

#include "graphics/sprite_file_format.h"

namespace kv {

namespace {

enum class Squares { kAll, kEven, kOdd };
enum class Write { kSource, kTransparent, kShadow };

template <Squares squares>
inline bool OnSquare(int x, int y) {
  if constexpr (squares == Squares::kAll) return true;
  if constexpr (squares == Squares::kEven) return ((x + y) & 1) == 0;
  return ((x + y) & 1) != 0;
}

template <Write write, Squares squares>
inline void Put(uint8_t* line, int x, int y, uint8_t value) {
  if constexpr (write != Write::kSource)
    if (value == 0) return;
  if (!OnSquare<squares>(x, y)) return;
  line[x] = write == Write::kShadow ? 0 : value;
}

template <Write write, Squares squares>
void Copy(const Bitmap& source, int srcX, int srcY, int width, int height, Bitmap& target, int dstX,
          int dstY) {
  for (int row = 0; row < height; ++row) {
    const uint8_t* from = source.Row(srcY + row) + srcX;
    uint8_t* line = target.Row(dstY + row);
    if constexpr (write == Write::kSource && squares == Squares::kAll) {
      std::memcpy(line + dstX, from, static_cast<size_t>(width));
    } else {
      for (int column = 0; column < width; ++column)
        Put<write, squares>(line, dstX + column, dstY + row, from[column]);
    }
  }
}

// Each row is scanned from the picture's first column, where every frame row starts, so that a
// run beginning left of a clipped rectangle is still skipped rather than its count bytes being
// taken as colours; only the columns from srcX on are written.
template <Write write, Squares squares>
void SkipCopy(const Bitmap& source, int srcX, int srcY, int width, int height, Bitmap& target,
              int dstX, int dstY) {
  const int sourceWidth = source.Width();
  const int end = srcX + width;
  const int shift = dstX - srcX;
  for (int row = 0; row < height; ++row) {
    const uint8_t* from = source.Row(srcY + row);
    uint8_t* line = target.Row(dstY + row);
    for (int sc = 0; sc < end; ++sc) {
      const uint8_t value = from[sc];
      if (value == kSkipMarker) {
        // A count that would lie outside the picture ends the row instead of being read.
        if (sc + 2 >= sourceWidth) break;
        sc += from[sc + 1] | (from[sc + 2] << 8);
        continue;
      }
      if (sc >= srcX) Put<write, squares>(line, sc + shift, dstY + row, value);
    }
  }
}

}  // namespace

// NOLINTBEGIN(bugprone-macro-parentheses): impl names a function template, which parentheses
// around it would turn into an expression that cannot take template arguments.
#define KV_DEFINE(name, impl, write, squares)                                                    \
  void name(const Bitmap& source, int srcX, int srcY, int width, int height, Bitmap& target,     \
            int dstX, int dstY) {                                                                \
    impl<Write::write, Squares::squares>(source, srcX, srcY, width, height, target, dstX, dstY); \
  }
// NOLINTEND(bugprone-macro-parentheses)

KV_DEFINE(CopyBlock, Copy, kSource, kAll)
KV_DEFINE(CopyTransparent, Copy, kTransparent, kAll)
KV_DEFINE(CopyEven, Copy, kSource, kEven)
KV_DEFINE(CopyOdd, Copy, kSource, kOdd)
KV_DEFINE(CopyTransparentEven, Copy, kTransparent, kEven)
KV_DEFINE(CopyTransparentOdd, Copy, kTransparent, kOdd)
KV_DEFINE(CopyShadowEven, Copy, kShadow, kEven)
KV_DEFINE(CopyShadowOdd, Copy, kShadow, kOdd)
KV_DEFINE(SkipCopyTransparent, SkipCopy, kTransparent, kAll)
KV_DEFINE(SkipCopyTransparentEven, SkipCopy, kTransparent, kEven)
KV_DEFINE(SkipCopyTransparentOdd, SkipCopy, kTransparent, kOdd)
KV_DEFINE(SkipCopyShadowEven, SkipCopy, kShadow, kEven)
KV_DEFINE(SkipCopyShadowOdd, SkipCopy, kShadow, kOdd)

#undef KV_DEFINE

}  // namespace kv
