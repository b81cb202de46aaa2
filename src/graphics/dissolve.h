#pragma once
#include "base/random.h"
#include "graphics/screen.h"

namespace kv {

constexpr int kDissolveCells = 64000;  // 2 x 2 blocks tiling 640 x 400

// Builds the cell order: every entry is exchanged with a later one, never with itself.
void InitDissolveOrder(Screen& screen, Random& random);
// Copies the whole source onto the target in four passes over the cell order (one pixel of
// each 2 x 2 block per pass), showing the target 16 times along the way.
void Dissolve(Screen& screen, const Bitmap& source, Bitmap& target);
// Dissolves the EffectBuffer onto the DrawTarget picture.
void DissolveToScreen(Screen& screen);

}  // namespace kv
