#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "graphics/bitmap.h"
#include "tools/assetgen/asset_set.h"

namespace kv::art {

// The game's icon, 64 x 64 palette indices with colour 0 transparent: the figure standing on a
// floor tile, both taken from the game's own sheets.
Bitmap MakeIcon(const AssetSet& set);

// The sizes desktops ask for, each a folder of the icon theme (hicolor/<n>x<n>/apps).
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon for the desktop's smallest sizes, 16 and 22, drawn pixel by pixel for that size (the
// figure's cap, eyes and band on a slab, with a dark outline): scaled down, the 64-pixel icon's
// outline and eyes blur into a grey smudge. Empty for any other size.
Bitmap DrawnSmallIcon(int size);

// Where the icon lies on its PNG and what lies around and under it: the square of `side` pixels
// at (x, y) that the icon fills (side 0: the whole PNG), and a background colour (0xRRGGBB)
// that fills the rest and shows through the icon's transparent pixels, making the PNG opaque;
// without one, all of that stays transparent.
struct IconPlacement {
  int x = 0, y = 0, side = 0;
  std::optional<uint32_t> background;
};

// The icon scaled to size x size as an RGBA PNG, laid as `placement` says: larger sizes repeat
// pixels, smaller ones average each block (transparency included), so edges stay soft rather
// than ragged.
bool WriteIconPng(const std::filesystem::path& path, const Bitmap& icon, int size,
                  const IconPlacement& placement = {});

// Writes <folder>/hicolor/<n>x<n>/apps/korvane2.png for every size above: the drawn small icon
// where there is one, else `icon` scaled.
bool WriteIconTheme(const std::filesystem::path& folder, const Bitmap& icon);

// The colour behind the page and its opaque icons: the web app manifest's background and theme.
inline constexpr uint32_t kPageBackground = 0x101410;

// How a page icon lies on its square. Clear: the icon as it is, on a transparent surround.
// Framed: opaque on the page's colour with a small margin, for iOS, which would fill the
// transparency with black and rounds the corners itself. Maskable: opaque on the page's colour
// and small enough that all of the figure and tile lies well inside the centred circle of 40 % of
// the size as radius, which every shape Android crops a home-screen icon to keeps.
enum class PageIconKind { Clear, Framed, Maskable };

struct PageIcon {
  std::string_view name;  // the file's name without ".png"
  int size;
  PageIconKind kind;
};

// The web page's icons: the tab's (32), the home screen's on iOS (180), and the web app
// manifest's two sizes phones ask for (192, 512), each as it is and as a maskable icon.
inline constexpr PageIcon kPageIcons[] = {
    {"icon-32", 32, PageIconKind::Clear},
    {"icon-180", 180, PageIconKind::Framed},
    {"icon-192", 192, PageIconKind::Clear},
    {"icon-512", 512, PageIconKind::Clear},
    {"icon-maskable-192", 192, PageIconKind::Maskable},
    {"icon-maskable-512", 512, PageIconKind::Maskable},
};

// Writes <folder>/<name>.png for every page icon, `icon` scaled and placed for its kind.
bool WritePageIcons(const std::filesystem::path& folder, const Bitmap& icon);

}  // namespace kv::art
