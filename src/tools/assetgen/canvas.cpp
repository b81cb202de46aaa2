/*
 * Draws shapes into palette bitmaps and stacks finished frames into sheets. The area helpers cut
 * their rectangle to the bitmap first and then write rows directly, while DrawLine and Blit go
 * pixel by pixel through PutPixel. FillEllipse and ShadedBall only give Paint a bounding box, an
 * inside test and a colour. Colour 0 means empty throughout: Outline grows into it, Blit skips it
 * and Dither writes it.
 */
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <cmath>

namespace kv::art {

void FillRect(Bitmap& b, int x, int y, int width, int height, uint8_t colour) {
  // The far ends are exclusive: x = -2 with width 5 gives columns 0 to 2. A rectangle wholly
  // outside leaves an empty range, so nothing is written.
  const int x0 = std::max(x, 0), x1 = std::min(x + width, b.Width());
  const int y0 = std::max(y, 0), y1 = std::min(y + height, b.Height());
  for (int row = y0; row < y1; ++row)
    for (int column = x0; column < x1; ++column) b.Row(row)[column] = colour;
}

void Paint(Bitmap& b, int x, int y, int width, int height,
           const std::function<bool(int, int)>& inside,
           const std::function<uint8_t(int, int)>& colourAt) {
  const int x0 = std::max(x, 0), x1 = std::min(x + width, b.Width());
  const int y0 = std::max(y, 0), y1 = std::min(y + height, b.Height());
  for (int row = y0; row < y1; ++row)
    for (int column = x0; column < x1; ++column)
      if (inside(column, row)) b.Row(row)[column] = colourAt(column, row);
}

void FillEllipse(Bitmap& b, double cx, double cy, double rx, double ry, uint8_t colour) {
  // A zero radius would divide by zero in the inside test.
  if (rx <= 0 || ry <= 0) return;
  // The box may be a little too large but never cuts the ellipse: with cx = 5.5 and rx = 2 it
  // covers columns 3 to 8, of which the test keeps at most 3 to 7.
  Paint(
      b, static_cast<int>(std::floor(cx - rx)), static_cast<int>(std::floor(cy - ry)),
      static_cast<int>(2 * rx) + 2, static_cast<int>(2 * ry) + 2,
      [&](int px, int py) {
        const double dx = (px + 0.5 - cx) / rx, dy = (py + 0.5 - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
      },
      [&](int, int) { return colour; });
}

void ShadedBall(Bitmap& b, double cx, double cy, double rx, double ry, Ramp ramp, int lo, int hi) {
  if (rx <= 0 || ry <= 0) return;
  // Light from the upper left and a little from the front.
  const double lx = -0.55, ly = -0.6, lz = 0.58;
  Paint(
      b, static_cast<int>(std::floor(cx - rx)), static_cast<int>(std::floor(cy - ry)),
      static_cast<int>(2 * rx) + 2, static_cast<int>(2 * ry) + 2,
      [&](int px, int py) {
        const double dx = (px + 0.5 - cx) / rx, dy = (py + 0.5 - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
      },
      [&](int px, int py) {
        const double dx = (px + 0.5 - cx) / rx, dy = (py + 0.5 - cy) / ry;
        // Height of the ball's surface above the picture, on a unit sphere. The max keeps rounding
        // at the rim from giving the root a negative number.
        const double dz = std::sqrt(std::max(0.0, 1.0 - dx * dx - dy * dy));
        // The cosine between surface and light, as both vectors are about one long; parts turned
        // away clamp to 0 and get level `lo`.
        const double light = std::clamp(dx * lx + dy * ly + dz * lz, 0.0, 1.0);
        // The power below 1 brightens the middle tones. At the centre of a ball the light is 0.58,
        // which becomes about 0.65, so levels 8 to 15 give 12.5 and the pixel gets 13.
        const double level = lo + (hi - lo) * std::pow(light, 0.8);
        return Shade(ramp, static_cast<int>(std::lround(level)));
      });
}

// Fills by the even-odd rule: each row is cut with all edges, the cuts are sorted, and the columns
// between each pair are coloured. The last corner joins the first by itself.
void FillPolygon(Bitmap& b, std::span<const Point> corners, uint8_t colour) {
  if (corners.size() < 3) return;
  double top = corners[0].y, bottom = corners[0].y;
  for (const Point& p : corners) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int y1 = std::min(b.Height() - 1, static_cast<int>(std::ceil(bottom)));
  std::vector<double> crossings;
  for (int row = y0; row <= y1; ++row) {
    const double sy = row + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point& a = corners[i];
      const Point& c = corners[(i + 1) % corners.size()];
      // Counting a corner on the scan line as above it makes a corner where the outline passes
      // through count once and a tip twice or not at all, so cuts come in pairs. Level edges never
      // match, which also keeps the division below from a zero divisor.
      if ((a.y <= sy && c.y > sy) || (c.y <= sy && a.y > sy))
        crossings.push_back(a.x + (sy - a.y) * (c.x - a.x) / (c.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // A column counts when its centre is at or right of the left cut and left of the right cut:
      // cuts at 2.0 and 5.0 fill columns 2 to 4. Polygons sharing an edge therefore neither
      // overlap nor leave a gap.
      const int x0 = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
      const int x1 =
          std::min(b.Width() - 1, static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1);
      for (int column = x0; column <= x1; ++column) b.Row(row)[column] = colour;
    }
  }
}

// Bresenham's line in whole numbers for all directions, with both end points drawn. From (0, 0) to
// (3, 1) it sets (0, 0), (1, 0), (2, 1) and (3, 1).
void DrawLine(Bitmap& b, int x0, int y0, int x1, int y1, uint8_t colour) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    PutPixel(b, x0, y0, colour);
    if (x0 == x1 && y0 == y1) return;
    // Taken once, before either step, so both tests judge the same error; when both hold, the line
    // moves diagonally.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void Outline(Bitmap& b, int x, int y, int width, int height, uint8_t colour) {
  // Neighbours are read from this copy; testing `b` itself would let fresh line pixels count as
  // drawn and the line would spread.
  const Bitmap before = b;
  const auto drawn = [&](int px, int py) {
    // Pixels outside the rectangle do not count as drawn, and none there are coloured, so a shape
    // touching the rectangle's edge gets no line on that side.
    return px >= x && py >= y && px < x + width && py < y + height && GetPixel(before, px, py) != 0;
  };
  for (int row = std::max(y, 0); row < std::min(y + height, b.Height()); ++row)
    for (int column = std::max(x, 0); column < std::min(x + width, b.Width()); ++column)
      if (before.Row(row)[column] == 0 && (drawn(column - 1, row) || drawn(column + 1, row) ||
                                           drawn(column, row - 1) || drawn(column, row + 1)))
        b.Row(row)[column] = colour;
}

void Blit(const Bitmap& source, Bitmap& target, int x, int y) {
  for (int row = 0; row < source.Height(); ++row)
    for (int column = 0; column < source.Width(); ++column) {
      const uint8_t pixel = source.Row(row)[column];
      if (pixel != 0) PutPixel(target, x + column, y + row, pixel);
    }
}

Bitmap Mirrored(const Bitmap& source) {
  Bitmap result(source.Width(), source.Height());
  for (int row = 0; row < source.Height(); ++row)
    for (int column = 0; column < source.Width(); ++column)
      result.Row(row)[source.Width() - 1 - column] = source.Row(row)[column];
  return result;
}

void Recolour(Bitmap& b, int x, int y, int width, int height, uint8_t from, uint8_t to) {
  for (int row = std::max(y, 0); row < std::min(y + height, b.Height()); ++row)
    for (int column = std::max(x, 0); column < std::min(x + width, b.Width()); ++column)
      if (b.Row(row)[column] == from) b.Row(row)[column] = to;
}

void Dither(Bitmap& b, int x, int y, int width, int height, bool even) {
  // Parity comes from bitmap coordinates, so neighbouring rectangles continue one pattern. With
  // `even` set, (2, 1) has the odd sum 3 and is cleared.
  for (int row = std::max(y, 0); row < std::min(y + height, b.Height()); ++row)
    for (int column = std::max(x, 0); column < std::min(x + width, b.Width()); ++column)
      if (((column + row) % 2 == 0) != even) b.Row(row)[column] = 0;
}

Bitmap StackFrames(const std::vector<Bitmap>& frames) {
  if (frames.empty()) return {};
  // The first frame sets the size read from every frame, so none may be smaller.
  const int width = frames.front().Width(), height = frames.front().Height();
  Bitmap sheet(width, height * static_cast<int>(frames.size()));
  for (std::size_t f = 0; f < frames.size(); ++f)
    for (int row = 0; row < height; ++row)
      std::copy_n(frames[f].Row(row), width, sheet.Row(static_cast<int>(f) * height + row));
  return sheet;
}

// Needs at least one frame, because front() is read before StackFrames can deal with an empty
// list.
SheetImage SheetOfFrames(const std::vector<Bitmap>& frames, int offsetX, int offsetY) {
  SheetImage sheet;
  sheet.FrameCount = static_cast<int32_t>(frames.size());
  sheet.FrameWidth = frames.front().Width();
  sheet.FrameHeight = frames.front().Height();
  sheet.OffsetX = offsetX;
  sheet.OffsetY = offsetY;
  sheet.Picture = StackFrames(frames);
  return sheet;
}

}  // namespace kv::art
