// cbw.cnz and sh.cnz: captain John, a round white bubble of a fellow in a blue captain's cap,
// and his shadow. The game draws every frame at the cell the figure leaves, so the frames of
// a walk or a jump carry the figure along its way: a walk frame stands 1/3 and 2/3 of the way
// to the next cell, a jump frame 1/5 .. 4/5 of the way over two cells on an arc, and the
// shadow stays on the ground below.
#include <cmath>
#include <vector>

#include "tools/assetgen/art_geometry.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/pictures.h"

namespace kv::art {

namespace {

enum class Arms { Down, Out, Up, Swing };
enum class Eyes { Open, Closed, Wide };

struct Pose {
  double footX = kFoot.x;
  double footY = kFoot.y;
  bool front = true;  // face toward the viewer (moving down the screen)
  bool right = true;  // face toward the right
  int stride = 0;     // -1, 0, 1: which leg is forward
  Arms arms = Arms::Down;
  Eyes eyes = Eyes::Open;
  double lean = 0;      // the body's sideways tilt, pixels at the top
  bool tucked = false;  // legs drawn up in a jump
};

// Screen ways of the four directions, and whether the figure faces the viewer and right.
struct Way {
  int dx, dy;
  bool front, right;
};
constexpr Way kWays[5] = {{0, 0, true, true},
                          {-kCellStepX, kCellStepY, true, false},    // 1: down and left
                          {kCellStepX, -kCellStepY, false, true},    // 2: up and right
                          {-kCellStepX, -kCellStepY, false, false},  // 3: up and left
                          {kCellStepX, kCellStepY, true, true}};     // 4: down and right

constexpr double kBodyRadius = 10;
constexpr double kLegLength = 6;
constexpr Ramp kBody = Ramp::Grey;
constexpr Ramp kCap = Ramp::Blue;

void DrawJohn(Bitmap& f, const Pose& p) {
  const double side = p.right ? 1 : -1;
  const double hipY = p.footY - (p.tucked ? 3 : kLegLength);
  const double cx = p.footX + p.lean / 2, cy = hipY - kBodyRadius + 2;
  // Legs and boots.
  for (int leg = -1; leg <= 1; leg += 2) {
    const double along = p.stride * leg * 2.0;  // forward foot moves toward the facing side
    const double lx = p.footX + leg * 3.5 + along * side * 0.8;
    const double ly = p.footY + (p.stride != 0 ? -along * (p.front ? -0.5 : 0.5) : 0);
    const double top = hipY - 1;
    FillRect(f, static_cast<int>(std::lround(lx)) - 1, static_cast<int>(top), 2,
             static_cast<int>(std::lround(ly - top)) - 1, Shade(Ramp::Blue, 10));
    FillEllipse(f, lx + side * 0.8, ly - 1.5, 2.8, 1.8, Shade(Ramp::Red, 11));
  }
  // Arms behind the body when down, stretched out or up otherwise.
  const auto arm = [&](double from, double toX, double toY) {
    DrawLine(f, static_cast<int>(std::lround(cx + from)), static_cast<int>(std::lround(cy + 1)),
             static_cast<int>(std::lround(toX)), static_cast<int>(std::lround(toY)),
             Shade(kBody, 13));
    FillEllipse(f, toX + 0.5, toY + 0.5, 1.8, 1.8, Shade(kBody, 15));
  };
  for (int s = -1; s <= 1; s += 2) {
    switch (p.arms) {
      case Arms::Down:
        arm(s * 7, cx + s * 10, cy + 6);
        break;
      case Arms::Swing:
        arm(s * 7, cx + s * 10 + p.stride * s * 3 * side, cy + 5);
        break;
      case Arms::Out:
        arm(s * 7, cx + s * 13, cy - 3 + s * p.lean / 3);
        break;
      case Arms::Up:
        arm(s * 6, cx + s * 8, cy - 14);
        break;
    }
  }
  ShadedBall(f, cx, cy, kBodyRadius, kBodyRadius, kBody, 8, 15);
  // The jacket's collar: a red scarf round the lower body.
  Paint(
      f, static_cast<int>(cx - 11), static_cast<int>(cy + 5), 23, 3,
      [&](int x, int y) {
        const double dx = (x + 0.5 - cx) / kBodyRadius, dy = (y + 0.5 - cy) / kBodyRadius;
        return dx * dx + dy * dy <= 1.0;
      },
      [&](int x, int) { return Shade(Ramp::Red, x < cx ? 13 : 11); });
  // The cap: a dark blue dome over the top with a peak toward the way he looks.
  const double capY = cy - kBodyRadius + 4;
  Paint(
      f, static_cast<int>(cx - 10), static_cast<int>(capY - 6), 21, 8,
      [&](int x, int y) {
        const double dx = (x + 0.5 - cx) / 8.5, dy = (y + 0.5 - capY) / 5.5;
        return dy <= 0.25 && dx * dx + dy * dy <= 1.0;
      },
      [&](int x, int y) { return Shade(kCap, (x < cx && y < capY - 2) ? 14 : 11); });
  if (p.front) {
    FillEllipse(f, cx + side * 4, capY + 1.5, 5, 1.6, Shade(kCap, 7));             // the peak
    FillEllipse(f, cx + side * 1, capY - 2.5, 1.6, 1.6, Shade(Ramp::Yellow, 15));  // badge
  } else {
    FillRect(f, static_cast<int>(cx - 7), static_cast<int>(capY), 14, 1, Shade(kCap, 8));
  }
  // Eyes, on the front only.
  if (p.front) {
    for (int e = 0; e < 2; ++e) {
      const double ex = cx + side * 2 + (e == 0 ? -3.4 : 3.4), ey = cy + 0.5;
      switch (p.eyes) {
        case Eyes::Closed:
          FillRect(f, static_cast<int>(std::lround(ex - 1.5)), static_cast<int>(ey), 3, 1, kInk);
          break;
        case Eyes::Wide:
          FillEllipse(f, ex, ey, 2.2, 2.8, kWhite);
          PutPixel(f, static_cast<int>(ex), static_cast<int>(ey), kInk);
          break;
        case Eyes::Open:
          FillEllipse(f, ex, ey, 2.1, 2.8, kWhite);
          FillRect(f, static_cast<int>(std::lround(ex + side * 0.5 - 0.5)),
                   static_cast<int>(ey - 1), 1, 2, kInk);
          break;
      }
    }
  }
  Outline(f, 0, 0, f.Width(), f.Height(), kInk);
}

Bitmap NewFrame() { return Bitmap(kFigureWidth, kFigureHeight); }

// A few four-pointed stars of light round the figure; `spread` grows as he fades.
void Sparkles(Bitmap& f, double cx, double cy, double spread, int seed) {
  for (int i = 0; i < 7; ++i) {
    const double t = (i * 2.4 + seed);
    const int x = static_cast<int>(
        std::lround(cx + std::cos(t) * spread * (0.5 + 0.5 * ((i * 7 + seed) % 5) / 4.0)));
    const int y = static_cast<int>(std::lround(cy + std::sin(t) * spread * 1.1));
    const uint8_t glow = Shade(Ramp::Cyan, 15), core = kWhite;
    PutPixel(f, x, y, core);
    PutPixel(f, x - 1, y, glow);
    PutPixel(f, x + 1, y, glow);
    PutPixel(f, x, y - 1, glow);
    PutPixel(f, x, y + 1, glow);
    if (i % 2 == 0) {
      PutPixel(f, x - 2, y, Shade(Ramp::Cyan, 11));
      PutPixel(f, x + 2, y, Shade(Ramp::Cyan, 11));
    }
  }
}

// Keeps one pixel in `keep` of a ghostly figure (1 of 2 or 1 of 4), in a fixed screen pattern.
void Fade(Bitmap& f, int keep) {
  for (int y = 0; y < f.Height(); ++y)
    for (int x = 0; x < f.Width(); ++x) {
      const bool kept = keep == 2 ? (x + y) % 2 == 0 : (x % 2 == 0 && y % 2 == 0);
      if (!kept) f.Row(y)[x] = 0;
    }
}

// The jump's arc: total lift at fraction t of the way, of which DrawPlayer supplies its own
// small lift; the frame supplies the rest.
constexpr double kJumpHeight = 20;
double JumpLift(int step) {
  const double t = step / static_cast<double>(kJumpTicks + 1);
  return kJumpHeight * 4 * t * (1 - t) - kJumpLift[step - 1];
}

struct Placement {
  Pose pose;
  double groundX, groundY;  // where the shadow falls
  double height;            // how far above the ground the feet are
};

// Every frame of the figure: the pose and where its shadow goes.
std::vector<Placement> Placements() {
  std::vector<Placement> all(kFigureFrames);
  const auto at = [&](int frame) -> Placement& { return all[frame - 1]; };
  for (Placement& p : all) {
    p.groundX = kFoot.x;
    p.groundY = kFoot.y;
    p.height = 0;
  }
  at(1).pose = {};
  at(2).pose = {};
  at(2).pose.eyes = Eyes::Closed;
  at(3).pose = {};  // appearing, nearly whole
  at(3).pose.arms = Arms::Out;
  at(4).pose = at(3).pose;  // appearing, a faint ghost
  // Walking: frames 5-6 up-right, 7-8 up-left, 9-10 down-left, 11-12 down-right.
  const int walkFirst[5] = {0, 9, 5, 7, 11};
  for (int dir = 1; dir <= 4; ++dir)
    for (int step = 1; step <= kWalkTicks; ++step) {
      Placement& p = at(walkFirst[dir] + step - 1);
      const double t = step / static_cast<double>(kWalkTicks + 1);
      p.groundX = kFoot.x + kWays[dir].dx * t;
      p.groundY = kFoot.y + kWays[dir].dy * t;
      p.pose.footX = p.groundX;
      p.pose.footY = p.groundY - (step == 1 ? 1 : 0);
      p.pose.front = kWays[dir].front;
      p.pose.right = kWays[dir].right;
      p.pose.stride = step == 1 ? 1 : -1;
      p.pose.arms = Arms::Swing;
    }
  // Teetering on the brink: 13 arms out level (a spare the game keeps), 14-16 wobbling.
  const double leans[4] = {0, -4, 0, 4};
  const Arms teeterArms[4] = {Arms::Out, Arms::Out, Arms::Up, Arms::Out};
  for (int i = 0; i < 4; ++i) {
    Placement& p = at(13 + i);
    p.pose.lean = leans[i];
    p.pose.arms = teeterArms[i];
    p.pose.eyes = Eyes::Wide;
    p.pose.footX = kFoot.x + (i == 1 ? -1 : (i == 3 ? 1 : 0));
  }
  // Jumping: 17-20 up-right, 21-24 up-left, 25-28 down-left, 29-32 down-right.
  const int jumpFirst[5] = {0, 25, 17, 21, 29};
  for (int dir = 1; dir <= 4; ++dir)
    for (int step = 1; step <= kJumpTicks; ++step) {
      Placement& p = at(jumpFirst[dir] + step - 1);
      const double t = step / static_cast<double>(kJumpTicks + 1);
      p.groundX = kFoot.x + 2 * kWays[dir].dx * t;
      p.groundY = kFoot.y + 2 * kWays[dir].dy * t;
      p.height = JumpLift(step) + kJumpLift[step - 1];
      p.pose.footX = p.groundX;
      p.pose.footY = p.groundY - JumpLift(step);
      p.pose.front = kWays[dir].front;
      p.pose.right = kWays[dir].right;
      p.pose.tucked = step == 2 || step == 3;
      p.pose.arms = step == 4 ? Arms::Out : Arms::Up;
      p.pose.eyes = step == 4 ? Eyes::Open : Eyes::Wide;
    }
  // Falling: arms up, eyes wide; there is no ground for a shadow.
  at(33).pose.arms = Arms::Up;
  at(33).pose.eyes = Eyes::Wide;
  at(33).pose.tucked = true;
  at(33).height = -1;
  return all;
}

}  // namespace

SheetImage MakeFigure() {
  std::vector<Bitmap> frames;
  int frame = 1;
  for (const Placement& p : Placements()) {
    Bitmap f = NewFrame();
    DrawJohn(f, p.pose);
    const double middleY = p.pose.footY - 14;
    if (frame == 3) {
      Fade(f, 2);
      Sparkles(f, p.pose.footX, middleY, 12, 1);
    } else if (frame == 4) {
      Fade(f, 4);
      Sparkles(f, p.pose.footX, middleY, 17, 4);
    }
    frames.push_back(std::move(f));
    ++frame;
  }
  return SheetOfFrames(frames, kFigureOffsetX, kFigureOffsetY);
}

SheetImage MakeFigureShadow() {
  std::vector<Bitmap> frames;
  int frame = 1;
  for (const Placement& p : Placements()) {
    Bitmap f = NewFrame();
    if (p.height >= 0) {
      // Smaller the higher he is; faint while he appears. Frame 2 also lies under the captive
      // bubble, which is a little rounder than John.
      double scale = 1.0 - p.height / 40.0;
      if (frame == 3 || frame == 4) scale *= 0.75;
      const double rx = (frame == 2 ? 12 : 10) * scale, ry = (frame == 2 ? 4.5 : 4) * scale;
      FillEllipse(f, p.groundX, p.groundY, rx, ry, kBlack);
    }
    frames.push_back(std::move(f));
    ++frame;
  }
  return SheetOfFrames(frames, kShadowOffsetX, kShadowOffsetYStored);
}

}  // namespace kv::art
