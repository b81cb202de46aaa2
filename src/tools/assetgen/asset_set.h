#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "graphics/asset_catalogue.h"
#include "graphics/data_manifest.h"
#include "tools/assetgen/fonts.h"
#include "tools/picture_writers/picture_writers.h"

namespace kv::art {

// Every picture of DATA, built in memory.
struct AssetSet {
  GlyphFonts fonts;
  // The catalogue's pictures and fonts as their files store them.
  AssetCatalogue catalogue;
  // The window pictures, by file name.
  std::map<std::string_view, SheetImage> windowPictures;
};

struct PictureFile {
  std::string_view name;
  DataKind kind;
  SheetImage image;
};

// Every picture, its fonts coloured from these glyph shapes.
AssetSet MakeAssetSet(const glyphs::GlyphShapes& glyphShapes);
// The pictures of the DATA manifest in its order: the catalogue's, then the window pictures.
std::vector<PictureFile> PictureFiles(const AssetSet& set);
// The catalogue as the game holds it once loaded: each sheet with its mode and placement.
AssetCatalogue AsDrawn(const AssetCatalogue& stored);

}  // namespace kv::art
