#include "graphics/asset_catalogue.h"

#include <string>
#include <string_view>

#include "base/data_path.h"
#include "graphics/data_manifest.h"

namespace kv {

namespace {

// The order in which the sheets are given back at shutdown.
constexpr SpriteSheet AssetCatalogue::*kReleaseOrder[] = {
    &AssetCatalogue::field9,  &AssetCatalogue::menuBG7,  &AssetCatalogue::menuBA7,
    &AssetCatalogue::fm6,     &AssetCatalogue::keybrd2,  &AssetCatalogue::fldKbrd2,
    &AssetCatalogue::frUp3,   &AssetCatalogue::frDn2,    &AssetCatalogue::frLf2,
    &AssetCatalogue::frRt2,   &AssetCatalogue::cbw,      &AssetCatalogue::cbxxx,
    &AssetCatalogue::cbxxxs,  &AssetCatalogue::sh,       &AssetCatalogue::brk09,
    &AssetCatalogue::heart,   &AssetCatalogue::clsm,     &AssetCatalogue::key,
    &AssetCatalogue::treas10, &AssetCatalogue::treas11r,
};

// The shadow's picture is drawn two rows higher than its file says.
constexpr int32_t kShadowLift = 2;

// Gives a sheet the mode and the placement the catalogue draws it with.
void SetUpAsDrawn(AssetCatalogue& assets, const DataFile& file) {
  SpriteSheet& sheet = assets.*file.Sheet;
  sheet.DrawMode = file.DrawMode;
  if (file.Sheet == &AssetCatalogue::sh) sheet.OffsetY -= kShadowLift;
}

std::filesystem::path DataPath(const std::filesystem::path& gameFolder, std::string_view file) {
  return ResolveGamePath(gameFolder, "DATA\\" + std::string(file));
}

// The line that names a file that did not load and why.
std::string Skipped(std::string_view file, const std::string& why) {
  return "DATA/" + std::string(file) + ": " + why;
}

}  // namespace

std::vector<std::string> LoadAssets(AssetCatalogue& assets,
                                    const std::filesystem::path& gameFolder) {
  std::vector<std::string> skipped;
  for (const DataFile& file : kDataManifest) {
    if (file.Sheet != nullptr) {
      SpriteSheet& sheet = assets.*file.Sheet;
      const std::string why = file.Kind == DataKind::kBackdrop
                                  ? LoadBackdrop(sheet, DataPath(gameFolder, file.Name))
                                  : LoadSpriteSheet(sheet, DataPath(gameFolder, file.Name));
      // The mode is the catalogue's whether or not the file loaded.
      SetUpAsDrawn(assets, file);
      if (!sheet.Loaded) skipped.push_back(Skipped(file.Name, why));
    } else if (file.Font != nullptr) {
      const std::string why = LoadFont(assets.*file.Font, DataPath(gameFolder, file.Name));
      if (!(assets.*file.Font).Glyphs.Loaded) skipped.push_back(Skipped(file.Name, why));
    }
  }
  return skipped;
}

void SetUpSheetsAsDrawn(AssetCatalogue& assets) {
  for (const DataFile& file : kDataManifest)
    if (file.Sheet != nullptr) SetUpAsDrawn(assets, file);
}

void ReleaseAssets(AssetCatalogue& assets) {
  for (SpriteSheet AssetCatalogue::*sheet : kReleaseOrder) ReleaseSheet(assets.*sheet);
  for (const DataFile& file : kDataManifest)
    if (file.Font != nullptr) ReleaseFont(assets.*file.Font);
}

}  // namespace kv
