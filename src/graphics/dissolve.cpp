/*
 * Builds one random block order and reuses it in every pass, so InitDissolveOrder has to run
 * before the first Dissolve.
 */
#include "graphics/dissolve.h"

#include <utility>

namespace kv {

void InitDissolveOrder(Screen& screen, Random& random) {
  std::vector<int32_t>& order = screen.DissolveOrder;
  order.resize(kDissolveCells);
  for (int32_t i = 0; i < kDissolveCells; ++i) order[i] = i;
  for (int32_t i = 0; i < kDissolveCells - 1; ++i) {
    const int32_t k = i + 1 + random.Next(kDissolveCells - 1 - i);
    std::swap(order[i], order[k]);
  }
}

void Dissolve(Screen& screen, const Bitmap& source, Bitmap& target) {
  static constexpr int kPassOffsets[4][2] = {{0, 0}, {1, 1}, {0, 1}, {1, 0}};
  const std::vector<int32_t>& order = screen.DissolveOrder;
  for (const auto& offset : kPassOffsets) {
    for (int n = 1; n <= kDissolveCells; ++n) {
      // With no order built nothing is copied, yet the repaints below still run.
      if (n - 1 < static_cast<int>(order.size())) {
        const int32_t v = order[n - 1];
        // Cell 321 is block column 1, row 1, so the pass with offset {0, 1} writes pixel (2, 3).
        const int x = (v % 320) * 2 + offset[0];
        const int y = (v / 320) * 2 + offset[1];
        target.Row(y)[x] = source.Row(y)[x];
      }
      if (n % 16000 == 0) ShowPicture(screen, target, /*paced=*/true);
    }
  }
}

void DissolveToScreen(Screen& screen) { Dissolve(screen, screen.EffectBuffer, *screen.DrawTarget); }

}  // namespace kv
