// Field9.bg, fm6.cnz and FldKbrd2.cnz: the space behind the maze with the status panel's
// plates in the corners the maze leaves free, the plates' metal rims (which the game lays over
// the hearts and the clock bar), and the key hints that wait in the bubble tray until the first
// bubble is rescued.
#include <cmath>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/pictures.h"
#include "tools/assetgen/scenery.h"
#include "tools/assetgen/sheet_view.h"

namespace kv::art {

namespace {

constexpr int kRim = 3;
// MakeField and MakePanelOverlay both walk this list with kRim, which keeps the overlay's rims
// exactly on top of the rims in the backdrop. A plate added or moved here changes both pictures
// together.
constexpr Box kPanelPlates[] = {kScoreSlot, kLevelSlot,     kTimeSlot,      kClockBarSlot,
                                kLivesSlot, kBubbleTrayLow, kBubbleTrayHigh};

// Draws in depth order: the far half of the ring, the ball over it, the bands on the ball, then
// the near half across the front.
void Planet(Bitmap& b, double cx, double cy, double r) {
  // A banded gas giant with a tilted ring.
  const auto ring = [&](bool front) {
    // Half-degree steps: at radius 30 the outer ring edge is 51 pixels out, so neighbouring points
    // lie under half a pixel apart and leave no gaps.
    for (int a = 0; a < 720; ++a) {
      const double t = a * M_PI / 360;
      // Screen y grows downward, so a positive sine is the lower half of the ellipse, the half
      // that passes in front.
      if ((std::sin(t) > 0) != front) continue;
      for (double k = 1.35; k <= 1.7; k += 0.07) {
        const double x = cx + r * k * std::cos(t),
                     y = cy + r * k * 0.28 * std::sin(t) - (x - cx) * 0.18;
        PutPixel(b, static_cast<int>(x), static_cast<int>(y), Shade(Ramp::Brown, k < 1.5 ? 12 : 9));
      }
    }
  };
  ring(false);
  ShadedBall(b, cx, cy, r, r, Ramp::MagentaToOrange, 4, 15);
  Paint(
      b, static_cast<int>(cx - r), static_cast<int>(cy - r), static_cast<int>(2 * r + 1),
      static_cast<int>(2 * r + 1),
      [&](int x, int y) {
        // Cuts the ball's height into nine bands and darkens the odd ones on a checkerboard, so
        // the ball's shading still shows between the dots. With r = 30 a band is about 6.7 pixels
        // high.
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        return dx * dx + dy * dy <= r * r && static_cast<int>((dy + r) / (r / 4.5)) % 2 == 1 &&
               (x + y) % 2 == 0;
      },
      [&](int, int) { return Shade(Ramp::Brown, 8); });
  ring(true);
}

void Flag(Bitmap& b, int x, int y) {
  FillRect(b, x, y, 2, 22, Shade(Ramp::Grey, 12));
  FillPolygon(b, std::vector<Point>{{x + 2.0, y + 1.0}, {x + 18.0, y + 6.0}, {x + 2.0, y + 11.0}},
              Shade(Ramp::Green, 14));
  Outline(b, x - 1, y - 1, 21, 25, kInk);
}

void Hourglass(Bitmap& b, int x, int y) {
  FillRect(b, x, y, 16, 3, Shade(Ramp::Brown, 12));
  FillRect(b, x, y + 19, 16, 3, Shade(Ramp::Brown, 12));
  FillPolygon(
      b,
      std::vector<Point>{
          {x + 2.0, y + 3.0}, {x + 14.0, y + 3.0}, {x + 8.5, y + 11.0}, {x + 7.5, y + 11.0}},
      Shade(Ramp::Cyan, 13));
  FillPolygon(
      b,
      std::vector<Point>{
          {x + 7.5, y + 11.0}, {x + 8.5, y + 11.0}, {x + 14.0, y + 19.0}, {x + 2.0, y + 19.0}},
      Shade(Ramp::Cyan, 13));
  FillPolygon(b, std::vector<Point>{{x + 4.0, y + 19.0}, {x + 8.0, y + 14.0}, {x + 12.0, y + 19.0}},
              Shade(Ramp::Yellow, 13));
  Outline(b, x - 1, y - 1, 18, 24, kInk);
}

// The empty sockets of the rescued bubbles.
void Sockets(Bitmap& b) {
  // Must run after the plates, since the tray's glass would cover the sockets. The darker inner
  // disc is smaller and shifted 0.7 down and right, which leaves the rim thicker at the upper
  // left.
  for (int i = 0; i < kBubbleLooks - 1; ++i) {
    const Spot at = RescuedBubbleCorner(i);
    const double c = kRescuedBubbleSize / 2.0;
    FillEllipse(b, at.x + c, at.y + c, c - 1, c - 1, Shade(Ramp::Grey, 3));
    FillEllipse(b, at.x + c + 0.7, at.y + c + 0.7, c - 2.5, c - 2.5, Shade(Ramp::Grey, 1));
  }
}

}  // namespace

SheetImage MakeField(const GlyphFonts& fonts) {
  Bitmap b(kScreenWidth, kScreenHeight);
  PaintSky(b, 0);
  Planet(b, 572, 84, 30);
  DrawBezelTop(b);
  DrawBezelBottom(b);
  DrawBezelLeft(b);
  DrawBezelRight(b);
  DrawCaptionStrip(b, fonts);
  for (const Box& plate : kPanelPlates) DrawPlate(b, plate, kRim, true);
  Sockets(b);
  Flag(b, kLevelSlot.x - 24, kLevelSlot.y + 4);
  Hourglass(b, kTimeSlot.x - 24, kTimeSlot.y + 3);
  return FullScreen(std::move(b));
}

// With glass off DrawPlate leaves the middle of each plate unpainted, so only the rims are in this
// picture.
SheetImage MakePanelOverlay() {
  Bitmap b(kScreenWidth, kScreenHeight);
  for (const Box& plate : kPanelPlates) DrawPlate(b, plate, kRim, false);
  return FullScreen(std::move(b));
}

SheetImage MakeFieldKeyHints(const GlyphFonts& fonts) {
  const Box box = {0, 0, kBubbleTrayLow.width, 44};
  Bitmap b(box.width, box.height);
  DrawPlate(b, box, kRim, true);
  // Caps 15 wide at a pitch of 16 leave one pixel between them. Arrows 1 to 4 run left, up, down,
  // right, and the letters below keep that order, so X pairs with left and C with right.
  for (int i = 0; i < 4; ++i) DrawKeyCap(b, 6 + 16 * i, 5, 15, "", i + 1, fonts);
  DrawArtText(b, fonts.label, 74, 7, "OR");
  const char* letters[] = {"X", "D", "Z", "C"};
  for (int i = 0; i < 4; ++i) DrawKeyCap(b, 98 + 16 * i, 5, 15, letters[i], 0, fonts);
  DrawArtText(b, fonts.label, 166, 7, "MOVE");
  DrawKeyCap(b, 6, 24, 15, "P", 0, fonts);
  DrawArtText(b, fonts.label, 26, 26, "PAUSE");
  DrawKeyCap(b, 90, 24, 15, "E", 0, fonts);
  DrawArtText(b, fonts.label, 110, 26, "QUIT");
  // The hints are drawn from (0, 0) in a bitmap of their own; the offsets set next move the sheet
  // to the low bubble tray.
  SheetImage sheet = FullScreen(std::move(b));
  sheet.OffsetX = kBubbleTrayLow.x;
  sheet.OffsetY = kBubbleTrayLow.y;
  return sheet;
}

}  // namespace kv::art
