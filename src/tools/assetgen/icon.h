#pragma once
#include <filesystem>
#include <span>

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

// The icon scaled to size x size as an RGBA PNG: larger sizes repeat pixels, smaller ones
// average each block (transparency included), so edges stay soft rather than ragged.
bool WriteIconPng(const std::filesystem::path& path, const Bitmap& icon, int size);

// Writes <folder>/hicolor/<n>x<n>/apps/korvane2.png for every size above: the drawn small icon
// where there is one, else `icon` scaled.
bool WriteIconTheme(const std::filesystem::path& folder, const Bitmap& icon);

// The sizes the web page's icons come in: the tab's, the home screen's on iOS (180) and the web
// app manifest's two (192 and 512), which phones ask for.
inline constexpr int kPageIconSizes[] = {32, 180, 192, 512};

// Writes <folder>/icon-<n>.png for every page size, `icon` scaled.
bool WritePageIcons(const std::filesystem::path& folder, const Bitmap& icon);

}  // namespace kv::art
