#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "graphics/bitmap.h"
#include "tools/assetgen/colours.h"
#include "tools/picture_writers/picture_writers.h"

namespace kv::art {

struct Point {
  double x = 0;
  double y = 0;
};

// Drawing helpers for the pictures. Every one clips to the bitmap; a pixel belongs to a shape
// when its centre (x + 0.5, y + 0.5) lies inside it.

void FillRect(Bitmap& b, int x, int y, int width, int height, uint8_t colour);
void FillEllipse(Bitmap& b, double cx, double cy, double rx, double ry, uint8_t colour);
void FillPolygon(Bitmap& b, std::span<const Point> corners, uint8_t colour);
void DrawLine(Bitmap& b, int x0, int y0, int x1, int y1, uint8_t colour);
// An ellipse lit like a ball from the upper left, its colours taken from levels lo..hi of a ramp.
void ShadedBall(Bitmap& b, double cx, double cy, double rx, double ry, Ramp ramp, int lo, int hi);
// Colours every pixel of the rectangle for which `inside` holds with `colourAt`.
void Paint(Bitmap& b, int x, int y, int width, int height,
           const std::function<bool(int, int)>& inside,
           const std::function<uint8_t(int, int)>& colourAt);
// Surrounds the drawn (non-zero) pixels of the rectangle with a one-pixel line of `colour`
// (4-neighbourhood), so that a sprite reads on any background.
void Outline(Bitmap& b, int x, int y, int width, int height, uint8_t colour);
// Copies the non-zero pixels of `source` to (x, y).
void Blit(const Bitmap& source, Bitmap& target, int x, int y);
// The picture flipped left to right.
Bitmap Mirrored(const Bitmap& source);
// Replaces every pixel of colour `from` in the rectangle by `to`.
void Recolour(Bitmap& b, int x, int y, int width, int height, uint8_t from, uint8_t to);
// Keeps only the pixels on one parity of squares ((x + y) even when `even`), clearing the
// others: a checkerboard that reads as half-transparent.
void Dither(Bitmap& b, int x, int y, int width, int height, bool even);

// Frames of equal size stacked top to bottom into one sheet picture.
Bitmap StackFrames(const std::vector<Bitmap>& frames);
// A sheet of equally sized frames, its geometry taken from the frames themselves.
SheetImage SheetOfFrames(const std::vector<Bitmap>& frames, int offsetX = 0, int offsetY = 0);

}  // namespace kv::art
