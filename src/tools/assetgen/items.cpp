// The items of the maze: each stands on the middle of its tile (the anchor derived from the
// game's placement rule), floats a little above its own dithered shadow and turns or bobs
// through its frames. Hearts are red, keys and coins gold, the clock blue and white, the gem
// red: all outlined in ink like the figure.
#include <cmath>
#include <vector>

#include "tools/assetgen/art_geometry.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/pictures.h"

namespace kv::art {

namespace {

// A dithered ink shadow on the ground at the anchor, smaller the higher the item floats.
void GroundShadow(Bitmap& f, Spot anchor, double rx, double ry) {
  Bitmap shadow(f.Width(), f.Height());
  FillEllipse(shadow, anchor.x, anchor.y, rx, ry, kBlack);
  Dither(shadow, 0, 0, f.Width(), f.Height(), true);
  for (int y = 0; y < f.Height(); ++y)
    for (int x = 0; x < f.Width(); ++x)
      if (f.Row(y)[x] == 0 && shadow.Row(y)[x] != 0) f.Row(y)[x] = shadow.Row(y)[x];
}

// A heart of the given half-width, its middle at (cx, cy), lit from the upper left.
void Heart(Bitmap& f, double cx, double cy, double size) {
  Paint(
      f, static_cast<int>(cx - size - 2), static_cast<int>(cy - size - 2),
      static_cast<int>(2 * size) + 5, static_cast<int>(2 * size) + 5,
      [&](int px, int py) {
        const double x = (px + 0.5 - cx) / size * 1.15, y = -(py + 0.5 - cy) / size * 1.15 + 0.15;
        const double a = x * x + y * y - 1;
        return a * a * a - x * x * y * y * y <= 0;
      },
      [&](int px, int py) {
        const double x = (px + 0.5 - cx) / size, y = (py + 0.5 - cy) / size;
        const double light = 0.55 - 0.45 * x - 0.5 * y;
        if (x > -0.62 && x < -0.3 && y > -0.62 && y < -0.35) return kWhite;  // the shine
        return Shade(Ramp::Red, static_cast<int>(std::lround(9 + 6 * std::clamp(light, 0.0, 1.0))));
      });
}

}  // namespace

SheetImage MakeHeart() {
  const Spot anchor = Anchor(kHeartCorner);
  std::vector<Bitmap> frames;
  for (int i = 0; i < 6; ++i) {
    Bitmap f(2 * anchor.x, anchor.y + 6);
    const double phase = i * 2 * M_PI / 6;
    const double rise = 9 + 3 * std::sin(phase);     // floats and bobs
    const double size = 10 + 0.8 * std::cos(phase);  // and beats
    GroundShadow(f, anchor, 8 - rise / 6, 3);
    Heart(f, anchor.x, anchor.y - rise - size, size);
    Outline(f, 0, 0, f.Width(), anchor.y - 4, kInk);
    frames.push_back(std::move(f));
  }
  // Frame 7: the small heart of the lives row, drawn at the panel's positions from its corner.
  Bitmap small(2 * anchor.x, anchor.y + 6);
  Heart(small, 7, 6.5, 6.3);
  Outline(small, 0, 0, 15, 14, kInk);
  frames.push_back(std::move(small));
  return SheetOfFrames(frames, kHeartOffsetX, kHeartOffsetY);
}

SheetImage MakeKey() {
  const Spot anchor = Anchor(kKeyCorner);
  // The key upright, bow on top, drawn once and turned about its upright axis.
  Bitmap key(24, 30);
  FillEllipse(key, 12, 7, 7, 7, Shade(Ramp::Yellow, 13));
  FillEllipse(key, 12, 7, 3.2, 3.2, 0);
  FillRect(key, 10, 13, 4, 16, Shade(Ramp::Yellow, 12));
  FillRect(key, 14, 21, 5, 3, Shade(Ramp::Yellow, 11));
  FillRect(key, 14, 26, 4, 3, Shade(Ramp::Yellow, 11));
  FillRect(key, 10, 13, 1, 16, Shade(Ramp::Yellow, 15));
  PutPixel(key, 9, 4, kWhite);
  PutPixel(key, 8, 5, kWhite);
  std::vector<Bitmap> frames;
  for (int i = 0; i < 10; ++i) {
    Bitmap f(2 * anchor.x, anchor.y + 6);
    const double angle = i * 2 * M_PI / 10;
    const double squeeze = std::cos(angle);
    const double rise = 8 + 2 * std::sin(angle * 2);
    GroundShadow(f, anchor, 6, 2.5);
    const int top = static_cast<int>(std::lround(anchor.y - rise - key.Height()));
    for (int y = 0; y < key.Height(); ++y)
      for (int x = 0; x < f.Width(); ++x) {
        const double u = (x + 0.5 - anchor.x) / std::max(std::abs(squeeze), 0.12);
        const int sx = static_cast<int>(std::floor(key.Width() / 2.0 + (squeeze < 0 ? -u : u)));
        if (sx < 0 || sx >= key.Width()) continue;
        uint8_t pixel = key.Row(y)[sx];
        if (pixel == 0) continue;
        if (std::abs(squeeze) < 0.5) pixel = Shade(Ramp::Yellow, 10);  // seen edge on
        if (squeeze < 0 && pixel != kWhite) pixel = static_cast<uint8_t>(pixel - 2);  // the back
        PutPixel(f, x, top + y, pixel);
      }
    Outline(f, 0, 0, f.Width(), anchor.y - 3, kInk);
    frames.push_back(std::move(f));
  }
  return SheetOfFrames(frames, kHeartOffsetX, kHeartOffsetY);
}

SheetImage MakeClock() {
  const Spot anchor = Anchor(kClockCorner);
  std::vector<Bitmap> frames;
  for (int i = 0; i < 12; ++i) {
    Bitmap f(2 * anchor.x, anchor.y + 6);
    const double shake = (i % 2 == 0 ? -1 : 1) * (i % 4 < 2 ? 1 : 0);  // it rings now and then
    const double cx = anchor.x + shake, cy = anchor.y - 15;
    GroundShadow(f, anchor, 10, 3);
    // Feet, bells and hammer.
    DrawLine(f, static_cast<int>(cx - 7), static_cast<int>(cy + 8), static_cast<int>(cx - 9),
             anchor.y - 1, Shade(Ramp::Grey, 8));
    DrawLine(f, static_cast<int>(cx + 7), static_cast<int>(cy + 8), static_cast<int>(cx + 9),
             anchor.y - 1, Shade(Ramp::Grey, 8));
    ShadedBall(f, cx - 8, cy - 10, 5, 4, Ramp::Yellow, 9, 15);
    ShadedBall(f, cx + 8, cy - 10, 5, 4, Ramp::Yellow, 9, 15);
    FillRect(f, static_cast<int>(cx) - 1, static_cast<int>(cy) - 14, 2, 4, Shade(Ramp::Grey, 9));
    // Case and face.
    ShadedBall(f, cx, cy, 11, 11, Ramp::Blue, 9, 15);
    FillEllipse(f, cx, cy, 8.5, 8.5, kWhite);
    for (int h = 0; h < 12; h += 3) {
      const double t = h * M_PI / 6;
      PutPixel(f, static_cast<int>(std::lround(cx + 6.5 * std::sin(t) - 0.5)),
               static_cast<int>(std::lround(cy - 6.5 * std::cos(t) - 0.5)), Shade(Ramp::Grey, 6));
    }
    // The hand sweeps round once over the twelve frames.
    const double t = i * 2 * M_PI / 12;
    DrawLine(f, static_cast<int>(cx), static_cast<int>(cy),
             static_cast<int>(std::lround(cx + 6 * std::sin(t))),
             static_cast<int>(std::lround(cy - 6 * std::cos(t))), Shade(Ramp::Red, 12));
    DrawLine(f, static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(cx),
             static_cast<int>(cy - 4), kInk);
    PutPixel(f, static_cast<int>(cx), static_cast<int>(cy), kInk);
    Outline(f, 0, 0, f.Width(), anchor.y - 1, kInk);
    frames.push_back(std::move(f));
  }
  return SheetOfFrames(frames, kClockOffsetX, kClockOffsetY);
}

SheetImage MakeTreasureA() {
  // A gold coin with a star, spinning on its edge.
  const Spot anchor = Anchor(kTreasureACorner);
  std::vector<Bitmap> frames;
  for (int i = 0; i < 16; ++i) {
    Bitmap f(2 * anchor.x, anchor.y + 6);
    const double angle = i * 2 * M_PI / 16;
    const double turned = std::cos(angle);  // below 0: the back is toward us
    const double squeeze = std::max(std::abs(turned), 0.14);
    const double away = std::sin(angle) < 0 ? -1.5 : 1.5;  // the side turning away
    const double cx = anchor.x, cy = anchor.y - 16 - std::round(1.5 * std::sin(angle)), r = 10;
    GroundShadow(f, anchor, 7, 2.5);
    FillEllipse(f, cx + away, cy, r * squeeze + 1, r, Shade(Ramp::Brown, 10));  // the rim
    ShadedBall(f, cx, cy, r * squeeze, r, Ramp::Yellow, turned < 0 ? 8 : 10, turned < 0 ? 13 : 15);
    if (squeeze > 0.4 && turned < 0) {
      // The back: a ring.
      FillEllipse(f, cx, cy, 6 * squeeze, 6, Shade(Ramp::Brown, 12));
      FillEllipse(f, cx, cy, 4 * squeeze, 4, Shade(Ramp::Yellow, 12));
    } else if (squeeze > 0.4) {
      // The front: a star, squeezed with the coin.
      std::vector<Point> star;
      for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 == 0 ? 6 : 2.6;
        star.push_back({cx + rr * std::cos(a) * squeeze, cy + rr * std::sin(a)});
      }
      FillPolygon(f, star, Shade(Ramp::Brown, 12));
    }
    if (i % 8 == 2) {  // a glint
      const int gx = static_cast<int>(cx - 4), gy = static_cast<int>(cy - 6);
      DrawLine(f, gx - 3, gy, gx + 3, gy, kWhite);
      DrawLine(f, gx, gy - 3, gx, gy + 3, kWhite);
    }
    Outline(f, 0, 0, f.Width(), anchor.y - 3, kInk);
    frames.push_back(std::move(f));
  }
  return SheetOfFrames(frames, kHeartOffsetX, kHeartOffsetY);
}

SheetImage MakeTreasureB() {
  // A cut ruby turning round, its facets catching the light in turn.
  const Spot anchor = Anchor(kTreasureBCorner);
  std::vector<Bitmap> frames;
  for (int i = 0; i < 16; ++i) {
    Bitmap f(2 * anchor.x, anchor.y + 6);
    const double turn = i * 2 * M_PI / 16;
    const double bob = std::round(1.5 * std::sin(turn));
    const double cx = anchor.x, top = anchor.y - 26 - bob, girdle = anchor.y - 19 - bob;
    const double tip = anchor.y - 5 - bob;
    GroundShadow(f, anchor, 8, 2.5);
    // Six facets round the gem; each is lit by how much it faces the upper left.
    for (int k = 0; k < 6; ++k) {
      // Over the sixteen frames the gem turns by one facet, so the loop runs on seamlessly.
      const double a0 = turn / 6 + k * M_PI / 3, a1 = a0 + M_PI / 3;
      const double x0 = std::sin(a0), x1 = std::sin(a1);
      if (std::cos(a0) + std::cos(a1) < 0) continue;  // facing away
      const double facing = std::sin((a0 + a1) / 2);
      const int crown = 10 + static_cast<int>(std::lround(4 * -facing));
      const int pavilion = 7 + static_cast<int>(std::lround(3 * -facing));
      FillPolygon(f,
                  std::vector<Point>{{cx + 7 * x0, top},
                                     {cx + 7 * x1, top},
                                     {cx + 11 * x1, girdle},
                                     {cx + 11 * x0, girdle}},
                  Shade(Ramp::Red, crown));
      FillPolygon(f, std::vector<Point>{{cx + 11 * x0, girdle}, {cx + 11 * x1, girdle}, {cx, tip}},
                  Shade(Ramp::Red, pavilion));
    }
    FillRect(f, static_cast<int>(cx - 11), static_cast<int>(girdle), 22, 1, Shade(Ramp::Red, 15));
    if (i % 8 == 5) {
      const int gx = static_cast<int>(cx + 3), gy = static_cast<int>(top + 2);
      DrawLine(f, gx - 3, gy, gx + 3, gy, kWhite);
      DrawLine(f, gx, gy - 3, gx, gy + 3, kWhite);
    }
    Outline(f, 0, 0, f.Width(), anchor.y - 3, kInk);
    frames.push_back(std::move(f));
  }
  return SheetOfFrames(frames, kHeartOffsetX, kHeartOffsetY);
}

}  // namespace kv::art
