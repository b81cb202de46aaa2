/*
 * Paints the shared scenery straight into the caller's bitmap, pixel by pixel, from formulas,
 * fixed tables and palette ramps. Each piece covers what lies beneath it, so callers paint the sky
 * first and put bezels, plates and captions over it. No state is kept between calls, and the star
 * generator is seeded anew for each sky, so the same arguments give the same picture.
 */
#include "tools/assetgen/scenery.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/sheet_view.h"

namespace kv::art {

namespace {

// A small fixed generator: the pictures come out the same in every build.
class Dice {
 public:
  // Multiplying by a large odd number spreads neighbouring seeds far apart, so skies 0, 1 and 2
  // get unrelated stars. The shifts in Next would keep a state of 0 at 0.
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Gives 0 to n - 1; n must be above zero.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t state_;
};

// Holds each of 0 to 15 once, so any 4 by 4 block of pixels meets 16 evenly spaced thresholds.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

void PaintSky(Bitmap& b, int seed) {
  const double phase = seed * 1.7;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      // A glow low in the sky and a winding nebula band across it.
      const double fx = x / 640.0, fy = y / 400.0;
      // The brightness v counts in palette steps: 0.6 at the top, 2.2 at row 400, plus the nebula
      // and a fine ripple of half a step.
      double v = 0.6 + 1.6 * fy;
      // The height of the nebula's centre line at this column, as a fraction of 400 rows. The glow
      // falls to about a third one seventh of that height away.
      const double band = std::sin(fx * 5.1 + phase) * 0.12 + 0.45 - fy * 0.5 + fx * 0.2;
      v += 2.4 * std::exp(-std::pow((fy - band) * 7.0, 2)) *
           (0.6 + 0.4 * std::sin(fx * 17 + fy * 9 + phase));
      v += 0.5 * std::sin(fx * 31 + std::sin(fy * 13 + phase) * 2);
      // Ordered dithering turns the fraction into a pixel pattern: v = 2.3 reaches level 3 where
      // the table holds 11 or more, 5 pixels in 16, and stays at 2 elsewhere. The clamp keeps the
      // result within six sky colours.
      const double threshold = (kBayer[y % 4][x % 4] + 0.5) / 16.0;
      const int level = std::clamp(static_cast<int>(std::floor(v + threshold)), 0, 5);
      b.Row(y)[x] = static_cast<uint8_t>(kSpace + level);
    }
  // Fixed far stars, in greys so that the drifting stars pass over them.
  Dice dice(static_cast<uint32_t>(seed) + 7);
  for (int i = 0; i < 220; ++i) {
    // The draws must stay in this order, as another order or an extra draw would move the stars.
    // Of 20 kinds, 0 to 15 are single dots in colours 19 to 24, 16 to 18 are white with grey arms
    // and 19 has cyan arms.
    const int x = dice.Below(b.Width()), y = dice.Below(b.Height()), kind = dice.Below(20);
    if (kind < 16) {
      PutPixel(b, x, y, static_cast<uint8_t>(19 + kind / 3));
    } else {
      PutPixel(b, x, y, kWhite);
      for (const auto& d : {Spot{-1, 0}, Spot{1, 0}, Spot{0, -1}, Spot{0, 1}})
        PutPixel(b, x + d.x, y + d.y, kind == 19 ? Shade(Ramp::Cyan, 12) : Shade(Ramp::Grey, 9));
    }
  }
}

void DrawCaptionStrip(Bitmap& b, const GlyphFonts& fonts) {
  // A dark tab holds the three parts together.
  FillPolygon(b, std::vector<Point>{{416, 0}, {640, 0}, {640, 28}, {424, 28}, {416, 20}},
              Shade(Ramp::Grey, 2));
  DrawLine(b, 424, 28, 639, 28, Shade(Ramp::Grey, 6));
  DrawLine(b, 416, 20, 424, 28, Shade(Ramp::Grey, 6));
  // The name plate: brushed metal with the game's name.
  const Box plate = kNamePlate;
  Paint(
      b, plate.x, plate.y + 2, plate.width, plate.height - 4,
      [&](int x, int y) {
        const int dx = std::min(x - plate.x, plate.Right() - x);
        const int dy = std::min(y - plate.y - 2, plate.Bottom() - 2 - y);
        return dx + dy >= 3;  // cut corners
      },
      [&](int x, int y) {
        // The light left edge steps in by 3 for the first three rows, where the corner is cut
        // away.
        if (y == plate.y + 2 || x == plate.x + (y - plate.y - 2 < 3 ? 3 : 0))
          return Shade(Ramp::Grey, 14);
        if (y >= plate.Bottom() - 3) return Shade(Ramp::Grey, 5);
        // The brushed look: runs of three lighter pixels, repeated every 15 and shifted by three
        // from row to row.
        return Shade(Ramp::Grey, 9 + ((x / 3 + y) % 5 == 0 ? 1 : 0));
      });
  Outline(b, plate.x - 1, plate.y, plate.width + 2, plate.height, kInk);
  DrawArtTextCentred(b, fonts.white, plate.x + plate.width / 2, 5, "KORVANE2");
  // Minimise (amber, a bar) and close (red, a cross).
  const double my = 13.5, mx = kMinimiseZone.x + kMinimiseZone.width / 2.0;
  const double cx = kCloseZone.x + kCloseZone.width / 2.0;
  FillEllipse(b, mx, my, 12.5, 12.5, kInk);
  ShadedBall(b, mx, my, 11.5, 11.5, Ramp::Yellow, 8, 15);
  FillRect(b, static_cast<int>(mx) - 6, 17, 12, 3, kInk);
  FillEllipse(b, cx, my, 12.5, 12.5, kInk);
  ShadedBall(b, cx, my, 11.5, 11.5, Ramp::Red, 9, 15);
  for (int t = -5; t <= 5; ++t)
    for (int w = 0; w < 2; ++w) {
      PutPixel(b, static_cast<int>(cx) + t + w - 1, static_cast<int>(my) + t, kWhite);
      PutPixel(b, static_cast<int>(cx) - t + w - 1, static_cast<int>(my) + t, kWhite);
    }
}

namespace {

// Bezel levels from the screen's edge inward: a rounded metal bar.
constexpr int kBezelLevels[kBezel] = {5, 11, 13, 9, 3};

}  // namespace

void DrawBezelTop(Bitmap& b) {
  for (int i = 0; i < kBezel; ++i)
    FillRect(b, 0, i, b.Width(), 1, Shade(Ramp::Grey, kBezelLevels[i]));
}
void DrawBezelBottom(Bitmap& b) {
  // Bottom and right bars are two levels darker, as if lit from the upper left. The lowest table
  // entry, 3, becomes 1, so entries must not go below 2.
  for (int i = 0; i < kBezel; ++i)
    FillRect(b, 0, b.Height() - 1 - i, b.Width(), 1, Shade(Ramp::Grey, kBezelLevels[i] - 2));
}
void DrawBezelLeft(Bitmap& b) {
  for (int i = 0; i < kBezel; ++i)
    FillRect(b, i, 0, 1, b.Height(), Shade(Ramp::Grey, kBezelLevels[i]));
}
void DrawBezelRight(Bitmap& b) {
  for (int i = 0; i < kBezel; ++i)
    FillRect(b, b.Width() - 1 - i, 0, 1, b.Height(), Shade(Ramp::Grey, kBezelLevels[i] - 2));
}

void DrawPlate(Bitmap& b, const Box& box, int rim, bool glass) {
  Paint(
      b, box.x, box.y, box.width, box.height,
      [&](int x, int y) {
        const int dx = std::min(x - box.x, box.Right() - x);
        const int dy = std::min(y - box.y, box.Bottom() - y);
        if (dx + dy < 2) return false;  // rounded corners
        // Without glass the interior is rejected here, and the pixels already in the bitmap stay
        // as they were.
        return glass || dx < rim || dy < rim;
      },
      [&](int x, int y) {
        const int dx = std::min(x - box.x, box.Right() - x);
        const int dy = std::min(y - box.y, box.Bottom() - y);
        if (dx == 0 || dy == 0) return kInk;
        if (dx < rim || dy < rim) {
          // Makes the rim look raised. With rim 3 the left side goes from 12 to 5 inward and the
          // right side from 6 to 13; where a lit and an unlit side meet, the lit one wins.
          const bool lit = (x - box.x) < rim || (y - box.y) < rim;
          const bool inner = dx == rim - 1 || dy == rim - 1;
          return Shade(Ramp::Grey, inner ? (lit ? 5 : 13) : (lit ? 12 : 6));
        }
        // Dark smoked glass, a shade lighter along its upper left: never a sky colour.
        const int shine = (x - box.x) + 2 * (y - box.y) < 3 * rim + 6 ? 1 : 0;
        return Shade(Ramp::Grey, 2 + shine);
      });
}

void DrawKeyCap(Bitmap& b, int x, int y, int width, std::string_view label, int arrow,
                const GlyphFonts& fonts) {
  constexpr int kHeight = 16;
  // Two overlapping boxes leave out the four corner pixels, which rounds the cap.
  FillRect(b, x + 1, y, width - 2, kHeight, kInk);
  FillRect(b, x, y + 1, width, kHeight - 2, kInk);
  FillRect(b, x + 1, y + 1, width - 2, kHeight - 2, Shade(Ramp::Grey, 4));
  // The lighter top ends three rows above the darker body, which shows below it as the cap's front
  // edge.
  FillRect(b, x + 2, y + 1, width - 4, kHeight - 5, Shade(Ramp::Grey, 8));
  FillRect(b, x + 2, y + 1, width - 4, 1, Shade(Ramp::Grey, 11));
  const int cx = x + width / 2, cy = y + 6;
  // The label is used only when arrow is 0; with an arrow it is ignored.
  if (arrow == 0) {
    DrawArtTextCentred(b, fonts.label, cx, y + 1, label);
    return;
  }
  // Left, up, down, right.
  const double s = 4;
  std::vector<Point> tip;
  switch (arrow) {
    case 1:
      tip = {{cx - s, cy + 0.5}, {cx + s - 1, cy - s + 0.5}, {cx + s - 1, cy + s + 0.5}};
      break;
    case 2:
      tip = {{cx + 0.5, cy - s + 0.5}, {cx + s + 0.5, cy + s - 0.5}, {cx - s + 0.5, cy + s - 0.5}};
      break;
    case 3:
      tip = {{cx + 0.5, cy + s + 0.5}, {cx + s + 0.5, cy - s + 1.5}, {cx - s + 0.5, cy - s + 1.5}};
      break;
    // Takes 4 and any other value not listed, so an unknown number draws a right arrow.
    default:
      tip = {{cx + s + 1, cy + 0.5}, {cx - s + 2, cy - s + 0.5}, {cx - s + 2, cy + s + 0.5}};
      break;
  }
  FillPolygon(b, tip, kWhite);
}

void DrawTile(Bitmap& b, const SheetImage& tiles, int frame, int x, int y) {
  // Converts the sheet anew on each call, so code that draws many tiles does better to convert
  // once and call DrawSprite itself.
  const SpriteSheet sheet = AsSpriteSheet(tiles);
  DrawSprite(sheet, frame, b, x, y);
}

}  // namespace kv::art
