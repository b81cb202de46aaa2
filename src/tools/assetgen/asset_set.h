#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/assetgen/fonts.h"
#include "tools/picture_writers/picture_writers.h"

namespace kv::art {

// Every picture of DATA, built in memory.
struct AssetSet {
  GlyphFonts fonts;
  SheetImage frameTop, frameBottom, frameLeft, frameRight;
  SheetImage field, menu, page;
  SheetImage panelOverlay, menuKeys, fieldKeys;
  SheetImage treasureA, treasureB, figure, captiveBubbles, rescuedBubbles, shadow, tiles;
  SheetImage heart, clock, key;
  SheetImage title, start;
};

enum class FileKind { Sprite, Backdrop };
struct PictureFile {
  std::string_view name;
  FileKind kind;
  const SheetImage* image;
};

// Nothing when the font cannot be read.
std::optional<AssetSet> MakeAssetSet(const std::filesystem::path& fontFile);
// The files of DATA in the catalogue's order, then the two window pictures.
std::vector<PictureFile> PictureFiles(const AssetSet& set);

}  // namespace kv::art
