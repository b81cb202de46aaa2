#pragma once
// Pieces shared by the full-screen pictures: the sky, the window's caption strip, the bezel
// round the screen, plates and key caps.
#include <string_view>

#include "tools/assetgen/art_geometry.h"
#include "tools/assetgen/fonts.h"

namespace kv::art {

// Deep space in the dark blues 112..117 (the only colours the game's drifting stars shine
// on), with a faint nebula and fixed far stars in greys. `seed` varies the nebula and stars.
void PaintSky(Bitmap& b, int seed);
// The name plate and the minimise and close buttons, inside their zones.
void DrawCaptionStrip(Bitmap& b, const GlyphFonts& fonts);
// The thin metal bezel round the screen, and its four pieces on their own.
constexpr int kBezel = 5;
void DrawBezelTop(Bitmap& b);
void DrawBezelBottom(Bitmap& b);
void DrawBezelLeft(Bitmap& b);
void DrawBezelRight(Bitmap& b);
// A plate of dark glass in a metal rim `rim` pixels wide; the rim alone when `glass` is false.
void DrawPlate(Bitmap& b, const Box& box, int rim, bool glass);
// A key cap with a label (or an arrow when `arrow` is 1..4: left, up, down, right).
void DrawKeyCap(Bitmap& b, int x, int y, int width, std::string_view label, int arrow,
                const GlyphFonts& fonts);
// One maze tile of brk09.cnz drawn at (x, y) (frame from 1).
void DrawTile(Bitmap& b, const SheetImage& tiles, int frame, int x, int y);

}  // namespace kv::art
