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

bool WriteIconPng(const std::filesystem::path& path, const Bitmap& icon, int size) {
  if (icon.Empty() || size < 1) return false;
  const std::vector<uint32_t> argb = IconPixels(icon);
  // Premultiplied sums over each target pixel's block of source pixels.
  std::vector<png_byte> rgba(static_cast<size_t>(size) * size * 4);
  for (int ty = 0; ty < size; ++ty)
    for (int tx = 0; tx < size; ++tx) {
      const int x0 = tx * icon.Width() / size,
                x1 = std::max(x0 + 1, (tx + 1) * icon.Width() / size);
      const int y0 = ty * icon.Height() / size,
                y1 = std::max(y0 + 1, (ty + 1) * icon.Height() / size);
      double r = 0, g = 0, b = 0, a = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const uint32_t p = argb[static_cast<size_t>(y) * icon.Width() + x];
          const double alpha = (p >> 24) / 255.0;
          r += alpha * ((p >> 16) & 0xFF);
          g += alpha * ((p >> 8) & 0xFF);
          b += alpha * (p & 0xFF);
          a += alpha;
        }
      png_byte* out = &rgba[(static_cast<size_t>(ty) * size + tx) * 4];
      const double count = static_cast<double>((x1 - x0) * (y1 - y0));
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
  for (int size : kPageIconSizes)
    ok = WriteIconPng(folder / ("icon-" + std::to_string(size) + ".png"), icon, size) && ok;
  return ok;
}

}  // namespace kv::art
