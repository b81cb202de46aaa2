#include "tools/assetgen/icon.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "graphics/icon_pixels.h"
#include "tools/assetgen/art_geometry.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/colours.h"
#include "tools/assetgen/sheet_view.h"

namespace kv::art {

namespace {

constexpr int kIconSide = 64;

// The drawn part of a frame of a sheet: its pixels inside the smallest box holding every
// non-transparent pixel.
Bitmap CroppedFrame(const SheetImage& sheet, int frame) {
  const int top = (frame - 1) * sheet.FrameHeight;
  int left = sheet.FrameWidth, right = -1, first = sheet.FrameHeight, last = -1;
  for (int y = 0; y < sheet.FrameHeight; ++y)
    for (int x = 0; x < sheet.FrameWidth; ++x)
      if (sheet.Picture.Row(top + y)[x] != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        first = std::min(first, y);
        last = std::max(last, y);
      }
  if (right < 0) return Bitmap();
  Bitmap out(right - left + 1, last - first + 1);
  for (int y = 0; y < out.Height(); ++y)
    std::copy_n(sheet.Picture.Row(top + first + y) + left, out.Width(), out.Row(y));
  return out;
}

// libpng reports its errors by a long jump back here; nothing changes after the jump point.
bool EncodeRgbaPng(png_structp png, png_infop info, std::FILE* file, int size,
                   const std::vector<png_byte>& rgba) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y) png_write_row(png, &rgba[static_cast<size_t>(y) * size * 4]);
  png_write_end(png, nullptr);
  return true;
}

// One character a pixel: . clear, K outline, B b cap and its peak, Y badge, W w body and its
// shade, R r band and shoes, L legs, T D S the slab's top, edge and side.
// clang-format off
constexpr std::string_view kIcon16[] = {
    "................",
    ".....KKKKKK.....",
    "....KBBBYBBK....",
    "...KBBBYYYBBK...",
    "...KbbbbbbbbK...",
    "..KWWWWWWWWWwK..",
    "..KWWKWWWKWWwK..",
    "..KWWKWWWKWWwK..",
    "..KWWWWWWWWwwK..",
    "..KRRRRRRRRRrK..",
    "...KWWWWWWwwK...",
    "....KKLKKLKK....",
    "..TTKRRKKRRKTT..",
    "TTTTTKKTTKKTTTTT",
    ".SSTTTTTTTTTTSS.",
    "...SSSSSSSSSS...",
};
constexpr std::string_view kIcon22[] = {
    "......................",
    "........KKKKKK........",
    "......KKBBBBBBKK......",
    ".....KBBBBBYBBBBK.....",
    "....KBBBBBYYYBBBBK....",
    "....KBBBBBBYBBBBBK....",
    "....KbbbbbbbbbbbbKK...",
    "...KWWWWWWWWWWWWWwK...",
    "...KWWWKKWWWKKWWWwK...",
    "...KWWWKKWWWKKWWwwK...",
    "...KWWWKKWWWKKWWwwK...",
    "...KWWWWWWWWWWWWwwK...",
    "...KRRRRRRRRRRRRRrK...",
    "....KWWWWWWWWWWwwK....",
    ".....KKWWWWWWwwKK.....",
    ".......KLLKKLLK.......",
    "...TTTKRRRKKRRRKTTT...",
    "TTTTTTTKKKTTKKKTTTTTTT",
    "DTTTTTTTTTTTTTTTTTTTTD",
    "SDDTTTTTTTTTTTTTTTTDDS",
    ".SSSDDDTTTTTTTTDDDSSS.",
    "....SSSSSSSSSSSSSS....",
};
// clang-format on

// The colours of the figure and the stone slab as the game's sheets draw them.
uint8_t SmallIconColour(char c) {
  switch (c) {
    case 'K':
      return kInk;
    case 'B':
      return Shade(Ramp::Blue, 11);
    case 'b':
      return Shade(Ramp::Blue, 7);
    case 'Y':
      return Shade(Ramp::Yellow, 15);
    case 'W':
      return kWhite;
    case 'w':
      return Shade(Ramp::Grey, 11);
    case 'R':
      return Shade(Ramp::Red, 12);
    case 'r':
      return Shade(Ramp::Red, 8);
    case 'L':
      return Shade(Ramp::Blue, 9);
    case 'T':
      return Shade(Ramp::Grey, 12);
    case 'D':
      return Shade(Ramp::Grey, 10);
    case 'S':
      return Shade(Ramp::Grey, 8);
    default:
      return 0;
  }
}

Bitmap FromRows(std::span<const std::string_view> rows) {
  const int side = static_cast<int>(rows.size());
  Bitmap picture(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) picture.Row(y)[x] = SmallIconColour(rows[y][x]);
  return picture;
}

// The framed icon's margin on every side, as a share of its size: clear of the corners iOS
// rounds away.
constexpr double kFramedMargin = 1.0 / 12;
// The maskable icon's drawing reaches this share of the safe circle's radius (40 % of the
// size), so that scaling's rounding never takes a pixel past it.
constexpr double kSafeRadius = 0.4;
constexpr double kSafeReach = 0.9;

// The smallest box holding every drawn pixel of the icon, right and bottom exclusive.
struct DrawnBox {
  int left, top, right, bottom;
};

// Calls visit(x, y) for every drawn (not transparent) pixel of the icon.
template <typename Visit>
void ForEachDrawnPixel(const Bitmap& icon, Visit visit) {
  for (int y = 0; y < icon.Height(); ++y)
    for (int x = 0; x < icon.Width(); ++x)
      if (icon.Row(y)[x] != 0) visit(x, y);
}

DrawnBox DrawnBounds(const Bitmap& icon) {
  DrawnBox box{icon.Width(), icon.Height(), 0, 0};
  ForEachDrawnPixel(icon, [&](int x, int y) {
    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
           std::max(box.bottom, y + 1)};
  });
  return box;
}

// How far the farthest corner of a drawn pixel lies from (cx, cy), in the icon's pixels.
double DrawnRadius(const Bitmap& icon, double cx, double cy) {
  double farthest = 0;
  ForEachDrawnPixel(icon, [&](int x, int y) {
    const double dx = std::max(std::abs(x - cx), std::abs(x + 1 - cx));
    const double dy = std::max(std::abs(y - cy), std::abs(y + 1 - cy));
    farthest = std::max(farthest, std::hypot(dx, dy));
  });
  return farthest;
}

// The opaque kinds centre the drawing itself (the figure stands low in the icon's square) and
// scale it to fill their room: the framed one a square inside its margin, the maskable one the
// safe circle.
IconPlacement PlacePageIcon(const Bitmap& icon, PageIconKind kind, int size) {
  if (kind == PageIconKind::Clear) return {};
  const DrawnBox box = DrawnBounds(icon);
  if (box.right <= box.left) return {.background = kPageBackground};
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  // PNG pixels per icon pixel.
  const double scale =
      kind == PageIconKind::Framed
          ? size * (1 - 2 * kFramedMargin) / std::max(box.right - box.left, box.bottom - box.top)
          : size * kSafeRadius * kSafeReach / DrawnRadius(icon, cx, cy);
  const int side = static_cast<int>(icon.Width() * scale);
  return {.x = static_cast<int>(std::lround(size / 2.0 - cx * side / icon.Width())),
          .y = static_cast<int>(std::lround(size / 2.0 - cy * side / icon.Height())),
          .side = side,
          .background = kPageBackground};
}

}  // namespace

Bitmap DrawnSmallIcon(int size) {
  if (size == 16) return FromRows(kIcon16);
  if (size == 22) return FromRows(kIcon22);
  return Bitmap();
}

Bitmap MakeIcon(const AssetSet& set) {
  Bitmap icon(kIconSide, kIconSide);
  const Bitmap tile = CroppedFrame(AsSheetImage(set.catalogue.brk09), 1);
  const Bitmap figure = CroppedFrame(AsSheetImage(set.catalogue.cbw), 1);
  const int tileTop = kIconSide - tile.Height();
  Blit(tile, icon, (kIconSide - tile.Width()) / 2, tileTop);
  // His feet on the middle of the tile's face.
  const int feet = tileTop + kTileFaceHeight / 2 + 2;
  Blit(figure, icon, (kIconSide - figure.Width()) / 2, std::max(0, feet - figure.Height()));
  return icon;
}

bool WriteIconPng(const std::filesystem::path& path, const Bitmap& icon, int size,
                  const IconPlacement& placement) {
  const int side = placement.side > 0 ? placement.side : size;
  if (icon.Empty() || size < 1) return false;
  const std::vector<uint32_t> argb = IconPixels(icon);
  // Premultiplied sums over each target pixel's block of source pixels; a pixel outside the
  // icon's square has no block and is the background's alone.
  std::vector<png_byte> rgba(static_cast<size_t>(size) * size * 4);
  for (int ty = 0; ty < size; ++ty)
    for (int tx = 0; tx < size; ++tx) {
      const int sx = tx - placement.x, sy = ty - placement.y;
      double r = 0, g = 0, b = 0, a = 0, count = 1;
      if (sx >= 0 && sx < side && sy >= 0 && sy < side) {
        const int x0 = sx * icon.Width() / side,
                  x1 = std::max(x0 + 1, (sx + 1) * icon.Width() / side);
        const int y0 = sy * icon.Height() / side,
                  y1 = std::max(y0 + 1, (sy + 1) * icon.Height() / side);
        for (int y = y0; y < y1; ++y)
          for (int x = x0; x < x1; ++x) {
            const uint32_t p = argb[static_cast<size_t>(y) * icon.Width() + x];
            const double alpha = (p >> 24) / 255.0;
            r += alpha * ((p >> 16) & 0xFF);
            g += alpha * ((p >> 8) & 0xFF);
            b += alpha * (p & 0xFF);
            a += alpha;
          }
        count = static_cast<double>((x1 - x0) * (y1 - y0));
      }
      // What the icon leaves uncovered of the block shows the background.
      if (placement.background) {
        const uint32_t under = *placement.background;
        const double rest = count - a;
        r += rest * ((under >> 16) & 0xFF);
        g += rest * ((under >> 8) & 0xFF);
        b += rest * (under & 0xFF);
        a = count;
      }
      png_byte* out = &rgba[(static_cast<size_t>(ty) * size + tx) * 4];
      if (a > 0) {
        out[0] = static_cast<png_byte>(std::lround(r / a));
        out[1] = static_cast<png_byte>(std::lround(g / a));
        out[2] = static_cast<png_byte>(std::lround(b / a));
      }
      out[3] = static_cast<png_byte>(std::lround(a / count * 255.0));
    }

  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  const bool written = info != nullptr && EncodeRgbaPng(png, info, file, size, rgba);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 && written;
}

bool WriteIconTheme(const std::filesystem::path& folder, const Bitmap& icon) {
  bool ok = true;
  for (int size : kIconSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path apps = folder / "hicolor" / name / "apps";
    std::error_code error;
    std::filesystem::create_directories(apps, error);
    const Bitmap drawn = DrawnSmallIcon(size);
    ok = !error && WriteIconPng(apps / "korvane2.png", drawn.Empty() ? icon : drawn, size) && ok;
  }
  return ok;
}

bool WritePageIcons(const std::filesystem::path& folder, const Bitmap& icon) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  bool ok = !error;
  for (const PageIcon& page : kPageIcons)
    ok = WriteIconPng(folder / (std::string(page.name) + ".png"), icon, page.size,
                      PlacePageIcon(icon, page.kind, page.size)) &&
         ok;
  return ok;
}

}  // namespace kv::art
