// brk09.cnz: the maze tiles. Every floor is a bevelled slab seen from above at 2:1, lit from
// the upper left; what a cell does is painted on the slab in one bold symbol. The three cells
// that swallow the player look nothing alike: a hole is no tile at all, a key gap is an empty
// frame of gold corners round a floating keyhole, and crumbling floor is a brown slab split by
// black cracks with bits already missing.
#include <cmath>
#include <vector>

#include "tools/assetgen/art_geometry.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/pictures.h"

namespace kv::art {

namespace {

// How far a pixel centre lies inside a diamond: 1 at its centre, 0 on its edge, below 0 outside.
double DiamondDepth(int x, int y, double cx, double cy, double halfWidth, double halfHeight) {
  return 1.0 - (std::abs(x + 0.5 - cx) / halfWidth + std::abs(y + 0.5 - cy) / halfHeight);
}

struct SlabLook {
  Ramp ramp;
  int face;   // level of the top face
  int left;   // level of the left side
  int right;  // level of the right side
};

// A slab: the top face diamond in rows top..top+31 and its two sides `depth` rows deep.
void DrawSlab(Bitmap& f, const SlabLook& look, int top = 0, int depth = kTileDepth) {
  const double cx = kTileWidth / 2.0, cy = top + kTileFaceHeight / 2.0;
  for (int x = 0; x < kTileWidth; ++x) {
    int lowest = -1;
    for (int y = top; y < top + kTileFaceHeight; ++y)
      if (DiamondDepth(x, y, cx, cy, 32, 16) > 0) lowest = y;
    if (lowest < 0) continue;
    const bool leftSide = x < kTileWidth / 2;
    for (int d = 1; d <= depth; ++d) {
      int level = leftSide ? look.left : look.right;
      if (d == depth) level -= 2;                     // the underside's shadow line
      if (x == 0 || x == kTileWidth - 1) level -= 1;  // outer corners
      PutPixel(f, x, lowest + d, Shade(look.ramp, level));
    }
  }
  Paint(
      f, 0, top, kTileWidth, kTileFaceHeight,
      [&](int x, int y) { return DiamondDepth(x, y, cx, cy, 32, 16) > 0; },
      [&](int x, int y) {
        const double e = DiamondDepth(x, y, cx, cy, 32, 16);
        const bool upper = y + 0.5 < cy;
        int level = look.face;
        if (e < 0.07)
          level += upper ? 3 : -2;  // lit upper rims, shaded lower rims
        else if (e < 0.14)
          level += upper ? 1 : -1;
        else if (e > 0.80 && e < 0.86)
          level -= 1;  // a faint inset line
        return Shade(look.ramp, level);
      });
}

constexpr SlabLook kStone = {Ramp::Grey, 11, 6, 8};

Bitmap NewTile() { return Bitmap(kTileWidth, kTileHeight); }

Bitmap PlainFloor(const SlabLook& look, int pattern) {
  Bitmap f = NewTile();
  DrawSlab(f, look);
  // A pattern per style, so that styles differ in more than colour.
  const double cx = 32, cy = 16;
  Paint(
      f, 0, 0, kTileWidth, kTileFaceHeight,
      [&](int x, int y) {
        const double e = DiamondDepth(x, y, cx, cy, 32, 16);
        if (e < 0.16) return false;
        const int u = x + 2 * y, v = x - 2 * y;  // along the two tile edges
        switch (pattern) {
          case 1:
            return ((u / 2 + 64) % 16 == 0) || ((v + 96) / 2 % 16 == 0);  // 4 flagstones
          case 2:
            return (u + v / 3 + 200) % 11 == 0;  // waves
          case 3:
            return e > 0.45 && e < 0.52;  // inlaid ring
          case 4:
            return ((u + 64) / 2 % 8 == 0) || (((v + 96) / 2 + 8 * ((u + 64) / 16)) % 16 == 0);
          case 5:
            return ((x + y) % 8 == 0) && (x % 2 == 0);  // studs
          default:
            return false;
        }
      },
      [&](int, int) { return Shade(look.ramp, look.face - 2); });
  return f;
}

void Keyhole(Bitmap& f, double cx, double cy, uint8_t metal, uint8_t hole) {
  FillEllipse(f, cx, cy, 6.5, 4.5, metal);
  FillEllipse(f, cx, cy - 1, 2, 1.6, hole);
  FillPolygon(
      f, std::vector<Point>{{cx - 1, cy - 1}, {cx + 1, cy - 1}, {cx + 2, cy + 3}, {cx - 2, cy + 3}},
      hole);
}

Bitmap KeyGap() {
  Bitmap f = NewTile();
  // Gold corner brackets along the edges of the empty diamond, nothing in between.
  Paint(
      f, 0, 0, kTileWidth, kTileFaceHeight,
      [&](int x, int y) {
        const double e = DiamondDepth(x, y, 32, 16, 32, 16);
        if (e <= 0 || e > 0.1) return false;
        const double fromCorner = std::min({std::abs(x + 0.5 - 32) + std::abs(y + 0.5),  // top
                                            std::abs(x + 0.5 - 32) + std::abs(y + 0.5 - 32),
                                            std::abs(x + 0.5) * 1.0, std::abs(x + 0.5 - 64)});
        return fromCorner < 12;
      },
      [&](int, int y) { return Shade(Ramp::Yellow, y < 16 ? 15 : 11); });
  // A keyhole floating in the gap, with a dithered gold haze round it.
  Paint(
      f, 0, 0, kTileWidth, kTileFaceHeight,
      [&](int x, int y) {
        const double e = DiamondDepth(x, y, 32, 16, 32, 16);
        return e > 0.55 && (x + y) % 2 == 0;
      },
      [&](int, int) { return Shade(Ramp::Yellow, 4); });
  Keyhole(f, 32, 15, Shade(Ramp::Yellow, 14), kInk);
  Outline(f, 24, 8, 17, 14, Shade(Ramp::Yellow, 3));
  return f;
}

Bitmap KeyBridge() {
  Bitmap f = NewTile();
  // A golden plank, drawn lower by the lift that the game adds, so that it is walked on at the
  // floor's height.
  DrawSlab(f, {Ramp::Yellow, 12, 7, 9}, kKeyBridgeLift, 6);
  Paint(
      f, 0, kKeyBridgeLift, kTileWidth, kTileFaceHeight,
      [&](int x, int y) {
        const double e = DiamondDepth(x, y, 32, 16 + kKeyBridgeLift, 32, 16);
        return e > 0.14 && ((x - 2 * (y - kKeyBridgeLift) + 256) % 12 == 0);
      },
      [&](int, int) { return Shade(Ramp::Yellow, 8); });
  Keyhole(f, 32, 16 + kKeyBridgeLift, Shade(Ramp::Brown, 13), kInk);
  return f;
}

Bitmap JumpPad(bool pressed) {
  Bitmap f = NewTile();
  DrawSlab(f, kStone);
  const double height = pressed ? 1 : 5;
  FillEllipse(f, 32, 17, 15, 7.5, Shade(Ramp::Grey, 4));  // the socket
  for (int h = 0; h < static_cast<int>(height); ++h)
    FillEllipse(f, 32, 17 - h, 13, 6.5, Shade(Ramp::Red, 9 + h / 2));  // the spring's body
  const double top = 17 - height;
  ShadedBall(f, 32, top, 13, 6.5, pressed ? Ramp::Orange : Ramp::Yellow, pressed ? 7 : 9,
             pressed ? 11 : 15);
  // An upward chevron: jump.
  const uint8_t mark = pressed ? Shade(Ramp::Red, 8) : Shade(Ramp::Red, 11);
  for (int i = 0; i < 2; ++i) {
    const int y = static_cast<int>(top) + 1 - 3 * i;
    DrawLine(f, 26, y + 2, 32, y - 1, mark);
    DrawLine(f, 32, y - 1, 38, y + 2, mark);
  }
  return f;
}

// The raft: a deck of logs afloat on little jets, bobbing by `bob` pixels; `flame` picks the
// jets' flicker.
Bitmap Raft(int bob, int flame) {
  Bitmap f = NewTile();
  // The deck floats between the heights John stands at on it: the floor's at rest, higher
  // while riding.
  const double cy = kTileFaceHeight / 2.0 - kRaftRideLift / 2.0 + bob;
  for (int i = 0; i < 3; ++i) {  // jets under the deck's three lower corners
    const double jx = 12 + 20 * i, jy = cy + 9 + (i == 1 ? 5 : 0);
    const double length = 3 + (flame + i) % 3;
    FillEllipse(f, jx, jy + length / 2, 2.5, length / 2 + 1, Shade(Ramp::Cyan, 9));
    FillEllipse(f, jx, jy + length / 2 - 0.5, 1.2, length / 2, Shade(Ramp::Cyan, 15));
  }
  for (int d = 4; d >= 1; --d)  // the deck's thickness
    Paint(
        f, 0, 0, kTileWidth, kTileHeight,
        [&](int x, int y) { return DiamondDepth(x, y - d, 32, cy, 27, 13.5) > 0; },
        [&](int x, int) { return Shade(Ramp::Brown, x < 32 ? 5 : 7); });
  Paint(
      f, 0, 0, kTileWidth, kTileHeight,
      [&](int x, int y) { return DiamondDepth(x, y, 32, cy, 27, 13.5) > 0; },
      [&](int x, int y) {
        const double e = DiamondDepth(x, y, 32, cy, 27, 13.5);
        const int log = (x + 2 * y + 512) % 9;  // logs run from upper left to lower right
        int level = log == 0 ? 6 : (log < 3 ? 12 : 10);
        if (e < 0.08) level = y < cy ? 13 : 7;
        return Shade(Ramp::Brown, level);
      });
  // Two rope bindings across the logs.
  for (int i = -1; i <= 1; i += 2)
    for (int t = -10; t <= 10; ++t) {
      const int x = 32 + 10 * i + t, y = static_cast<int>(cy) - 5 * i + t / 2;
      if (DiamondDepth(x, y, 32, cy, 27, 13.5) > 0.08) PutPixel(f, x, y, Shade(Ramp::Yellow, 9));
    }
  Outline(f, 0, 0, kTileWidth, kTileHeight, kInk);
  return f;
}

Bitmap Rotator() {
  Bitmap f = NewTile();
  DrawSlab(f, kStone);
  FillEllipse(f, 32, 16, 20, 10, Shade(Ramp::Cyan, 5));
  FillEllipse(f, 32, 16, 16, 8, Shade(Ramp::Cyan, 9));
  FillEllipse(f, 32, 16, 5, 2.5, Shade(Ramp::Cyan, 4));
  // Two arrows chasing each other clockwise round the disc.
  const uint8_t arrow = kWhite;
  for (int half = 0; half < 2; ++half) {
    for (int a = 0; a <= 110; a += 4) {
      const double t = (a + 180.0 * half) * M_PI / 180.0;
      PutPixel(f, static_cast<int>(std::lround(32 + 12.5 * std::cos(t))),
               static_cast<int>(std::lround(16 + 6.2 * std::sin(t))), arrow);
      PutPixel(f, static_cast<int>(std::lround(32 + 12.5 * std::cos(t))) + 1,
               static_cast<int>(std::lround(16 + 6.2 * std::sin(t))), arrow);
    }
    const double t = (116 + 180.0 * half) * M_PI / 180.0;
    const double hx = 32 + 12.5 * std::cos(t), hy = 16 + 6.2 * std::sin(t);
    const double dx = -std::sin(t) * 12.5, dy = std::cos(t) * 6.2;  // tangent, clockwise
    const double n = std::hypot(dx, dy);
    const double ux = dx / n, uy = dy / n;
    FillPolygon(f,
                std::vector<Point>{{hx + 4 * ux, hy + 4 * uy},
                                   {hx - 2 * ux - 3 * uy * 2, hy - 2 * uy + 3 * ux / 2},
                                   {hx - 2 * ux + 3 * uy * 2, hy - 2 * uy - 3 * ux / 2}},
                arrow);
  }
  return f;
}

Bitmap DarkFloor() {
  Bitmap f = NewTile();
  // Dark, but never one of the sky's blues: stars must not shine through a floor.
  DrawSlab(f, {Ramp::Grey, 4, 1, 2});
  Paint(
      f, 0, 0, kTileWidth, kTileFaceHeight,
      [&](int x, int y) {
        const double e = DiamondDepth(x, y, 32, 16, 32, 16);
        return e > 0 && e < 0.07;
      },
      [&](int, int y) { return Shade(Ramp::Blue, y < 16 ? 13 : 9); });
  return f;
}

Bitmap Teleporter() {
  Bitmap f = NewTile();
  DrawSlab(f, kStone);
  FillEllipse(f, 32, 16, 21, 10.5, Shade(Ramp::Cyan, 3));
  for (int ring = 0; ring < 4; ++ring) {
    const double rx = 19 - 4.5 * ring, ry = rx / 2;
    FillEllipse(f, 32, 16, rx, ry, Shade(Ramp::Cyan, 15 - 2 * ring));
    FillEllipse(f, 32, 16, rx - 1.6, ry - 0.9, Shade(Ramp::Cyan, 4 + ring));
  }
  FillEllipse(f, 32, 16, 3, 1.5, kWhite);
  return f;
}

Bitmap Changer() {
  Bitmap f = NewTile();
  DrawSlab(f, kStone);
  FillPolygon(f, std::vector<Point>{{32, 4}, {54, 16}, {32, 28}, {10, 16}},
              Shade(Ramp::Magenta, 6));
  FillPolygon(f, std::vector<Point>{{32, 6}, {50, 16}, {32, 26}, {14, 16}},
              Shade(Ramp::Magenta, 10));
  // A lightning bolt: this cell changes the one ahead.
  FillPolygon(
      f, std::vector<Point>{{35, 7}, {26, 17}, {32, 17}, {28, 26}, {39, 14}, {33, 14}, {37, 7}},
      Shade(Ramp::Yellow, 15));
  DrawLine(f, 35, 7, 26, 16, Shade(Ramp::Yellow, 10));
  return f;
}

Bitmap Crumbling() {
  Bitmap f = NewTile();
  DrawSlab(f, {Ramp::Brown, 9, 4, 6});
  // Black cracks from the middle out to the edges.
  const int cracks[][4] = {{32, 16, 12, 11}, {32, 16, 50, 9},  {32, 16, 44, 26},
                           {32, 16, 20, 23}, {12, 11, 6, 14},  {50, 9, 57, 14},
                           {44, 26, 40, 29}, {22, 23, 17, 20}, {32, 16, 33, 3}};
  for (const auto& c : cracks) DrawLine(f, c[0], c[1], c[2], c[3], kInk);
  for (const auto& c : cracks) DrawLine(f, c[0], c[1] + 1, c[2], c[3] + 1, Shade(Ramp::Brown, 12));
  // Chunks already gone from the rim, and a few crumbs.
  FillEllipse(f, 4, 16, 5, 4, 0);
  FillEllipse(f, 47, 28, 5, 4, 0);
  FillEllipse(f, 43, 4, 4, 3, 0);
  for (int x = 0; x < kTileWidth; ++x)  // the sides under the missing chunks go too
    for (int y = 1; y < kTileHeight; ++y)
      if (GetPixel(f, x, y - 1) == 0 && y > 16 && (x < 9 || (x > 42 && x < 52)))
        PutPixel(f, x, y, 0);
  PutPixel(f, 46, 36, Shade(Ramp::Brown, 7));
  PutPixel(f, 6, 26, Shade(Ramp::Brown, 7));
  PutPixel(f, 50, 38, Shade(Ramp::Brown, 5));
  return f;
}

Bitmap ExitTile() {
  Bitmap f = NewTile();
  DrawSlab(f, {Ramp::Green, 10, 5, 7});
  // A chequered finish pad.
  Paint(
      f, 0, 0, kTileWidth, kTileFaceHeight,
      [&](int x, int y) { return DiamondDepth(x, y, 32, 16, 32, 16) > 0.3; },
      [&](int x, int y) {
        const int u = (x + 2 * y + 64) / 8, v = (x - 2 * y + 64) / 8;
        return (u + v) % 2 == 0 ? kWhite : kBlack;
      });
  Paint(
      f, 0, 0, kTileWidth, kTileFaceHeight,
      [&](int x, int y) {
        const double e = DiamondDepth(x, y, 32, 16, 32, 16);
        return e > 0.2 && e <= 0.3;
      },
      [&](int, int) { return Shade(Ramp::Green, 15); });
  return f;
}

Bitmap BubbleBase() {
  Bitmap f = NewTile();
  DrawSlab(f, kStone);
  // A ring of pink posts: the cage that holds a bubble.
  FillEllipse(f, 32, 16, 20, 10, Shade(Ramp::Magenta, 5));
  FillEllipse(f, 32, 16, 17, 8.5, Shade(Ramp::Grey, 9));
  for (int i = 0; i < 10; ++i) {
    const double t = i * 2 * M_PI / 10;
    const int x = static_cast<int>(std::lround(32 + 18.5 * std::cos(t)));
    const int y = static_cast<int>(std::lround(16 + 9.2 * std::sin(t)));
    FillRect(f, x - 1, y - 3, 2, 4, Shade(Ramp::Magenta, 13));
    PutPixel(f, x - 1, y - 4, kWhite);
  }
  return f;
}

}  // namespace

SheetImage MakeTiles() {
  std::vector<Bitmap> frames(kTileFrames);
  // Plain floor in its six styles (frame = style + 1); 17 is a spare steel style.
  frames[0] = PlainFloor(kStone, 1);
  frames[1] = PlainFloor({Ramp::Green, 9, 4, 6}, 5);
  frames[2] = PlainFloor({Ramp::Cyan, 10, 5, 7}, 2);
  frames[3] = PlainFloor({Ramp::Magenta, 10, 5, 7}, 3);
  frames[4] = PlainFloor({Ramp::Red, 10, 5, 7}, 4);
  frames[5] = PlainFloor({Ramp::Yellow, 11, 6, 8}, 1);
  frames[6] = KeyGap();
  frames[7] = KeyBridge();
  frames[8] = JumpPad(true);
  frames[9] = JumpPad(false);
  frames[10] = Raft(0, 0);
  frames[11] = Raft(-1, 1);
  frames[12] = Raft(0, 2);
  frames[13] = Raft(1, 1);
  frames[14] = Rotator();
  frames[15] = DarkFloor();
  frames[16] = PlainFloor({Ramp::BlueToYellow, 5, 2, 3}, 5);
  frames[17] = Teleporter();
  frames[18] = Changer();
  frames[19] = Crumbling();
  frames[20] = ExitTile();
  frames[21] = BubbleBase();
  return SheetOfFrames(frames, kTileOffsetX, kTileOffsetY);
}

}  // namespace kv::art
