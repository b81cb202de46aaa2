// CBXXX.cnz and CBXXXS.cnz: the bubble folk John rescues. Ten friends, each its own colour; in
// the maze a captive floats over its cage (the game adds the shadow), in the menu the same
// pictures stand beside the highlighted item, and on the panel each rescued friend gets its
// own small picture in the order they were saved.
#include <cmath>
#include <vector>

#include "tools/assetgen/art_geometry.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/pictures.h"

namespace kv::art {

namespace {

struct Look {
  Ramp ramp;
  int lo, hi;
};
// Friend k is the captive shown while k bubbles are already saved, and rescued bubble k + 1.
constexpr Look kLooks[kBubbleLooks] = {
    {Ramp::Cyan, 7, 15},        {Ramp::Green, 8, 15},     {Ramp::Yellow, 8, 15},
    {Ramp::Magenta, 8, 15},     {Ramp::Orange, 8, 14},    {Ramp::Red, 8, 15},
    {Ramp::BlueToYellow, 0, 5}, {Ramp::RedToBlue, 5, 11}, {Ramp::YellowToMagenta, 6, 12},
    {Ramp::Grey, 9, 15},
};

void DrawBubble(Bitmap& f, double cx, double cy, double r, const Look& look, bool blink) {
  ShadedBall(f, cx, cy, r, r, look.ramp, look.lo, look.hi);
  // The shine of a soap bubble.
  Paint(
      f, static_cast<int>(cx - r), static_cast<int>(cy - r), static_cast<int>(r),
      static_cast<int>(r),
      [&](int x, int y) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::hypot(dx, dy);
        return d > r * 0.62 && d < r * 0.78 && dx < -r * 0.1 && dy < -r * 0.1;
      },
      [&](int, int) { return kWhite; });
  // Two big eyes and a smile.
  const double eyeR = std::max(1.6, r * 0.17);
  for (int s = -1; s <= 1; s += 2) {
    const double ex = cx + s * r * 0.33, ey = cy - r * 0.05;
    if (blink) {
      FillRect(f, static_cast<int>(std::lround(ex - eyeR)), static_cast<int>(std::lround(ey)),
               static_cast<int>(std::lround(2 * eyeR)), 1, kInk);
    } else {
      FillEllipse(f, ex, ey, eyeR, eyeR * 1.35, kWhite);
      FillEllipse(f, ex + 0.4, ey + 0.4, eyeR * 0.55, eyeR * 0.8, kInk);
    }
  }
  for (int x = static_cast<int>(cx - r * 0.3); x <= static_cast<int>(cx + r * 0.3); ++x) {
    const double dx = (x + 0.5 - cx) / (r * 0.3);
    PutPixel(f, x, static_cast<int>(std::lround(cy + r * 0.42 + 1.5 * (1 - dx * dx) - 1)), kInk);
  }
  Outline(f, static_cast<int>(cx - r - 2), static_cast<int>(cy - r - 2),
          static_cast<int>(2 * r + 5), static_cast<int>(2 * r + 5), kInk);
}

}  // namespace

SheetImage MakeCaptiveBubbles() {
  const Spot anchor = Anchor(kBubbleCorner);
  std::vector<Bitmap> frames;
  for (const Look& look : kLooks)
    for (int blink = 0; blink < 2; ++blink) {
      Bitmap f(2 * anchor.x, anchor.y + 4);
      DrawBubble(f, anchor.x, anchor.y - kBubbleLift, kBubbleRadius, look, blink == 1);
      frames.push_back(std::move(f));
    }
  return SheetOfFrames(frames);
}

SheetImage MakeRescuedBubbles() {
  std::vector<Bitmap> frames;
  for (int k = 0; k < kBubbleLooks - 1; ++k) {
    Bitmap f(kRescuedBubbleSize, kRescuedBubbleSize);
    const double c = kRescuedBubbleSize / 2.0;
    DrawBubble(f, c, c, c - 2, kLooks[k], false);
    frames.push_back(std::move(f));
  }
  return SheetOfFrames(frames);
}

}  // namespace kv::art
