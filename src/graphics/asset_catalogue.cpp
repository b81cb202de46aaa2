#include "graphics/asset_catalogue.h"

#include <string>
#include <string_view>

#include "base/data_path.h"

namespace kv {

namespace {

enum class SheetKind { kSprite, kBackdrop };

struct SheetEntry {
  std::string_view File;
  SheetKind Kind;
  uint16_t DrawMode;
  SpriteSheet AssetCatalogue::*Sheet;
};

struct FontEntry {
  std::string_view File;
  BitmapFont AssetCatalogue::*Font;
};

// The pictures in loading order, each with the mode it is drawn in.
constexpr SheetEntry kSheets[] = {
    {"fr_up3.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::frUp3},
    {"fr_dn2.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::frDn2},
    {"fr_lf2.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::frLf2},
    {"fr_rt2.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::frRt2},
    {"Field9.bg", SheetKind::kBackdrop, kDrawOpaque, &AssetCatalogue::field9},
    {"Menu_BG7.bg", SheetKind::kBackdrop, kDrawOpaque, &AssetCatalogue::menuBG7},
    {"Menu_BA7.bg", SheetKind::kBackdrop, kDrawOpaque, &AssetCatalogue::menuBA7},
    {"fm6.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::fm6},
    {"Keybrd2.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::keybrd2},
    {"FldKbrd2.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::fldKbrd2},
    {"Treas10.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::treas10},
    {"Treas11r.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::treas11r},
    {"cbw.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::cbw},
    {"CBXXX.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::cbxxx},
    {"CBXXXS.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::cbxxxs},
    {"sh.cnz", SheetKind::kSprite, kDrawDithered, &AssetCatalogue::sh},
    {"brk09.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::brk09},
    {"Heart.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::heart},
    {"Clsm.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::clsm},
    {"Key.cnz", SheetKind::kSprite, kDrawNormal, &AssetCatalogue::key},
};

constexpr FontEntry kFonts[] = {
    {"FNT6MWB.cnz", &AssetCatalogue::fnt6MWB}, {"FNT6SWBB.cnz", &AssetCatalogue::fnt6SWBB},
    {"FNT6SWB.cnz", &AssetCatalogue::fnt6SWB}, {"FNT6SGB.cnz", &AssetCatalogue::fnt6SGB},
    {"FNT6SRB.cnz", &AssetCatalogue::fnt6SRB}, {"FNT6SYB.cnz", &AssetCatalogue::fnt6SYB},
    {"FNT6SCB.cnz", &AssetCatalogue::fnt6SCB},
};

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

std::filesystem::path DataFile(const std::filesystem::path& gameFolder, std::string_view file) {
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
  for (const SheetEntry& entry : kSheets) {
    SpriteSheet& sheet = assets.*entry.Sheet;
    const std::string why = entry.Kind == SheetKind::kBackdrop
                                ? LoadBackdrop(sheet, DataFile(gameFolder, entry.File))
                                : LoadSpriteSheet(sheet, DataFile(gameFolder, entry.File));
    // The mode is the catalogue's whether or not the file loaded.
    sheet.DrawMode = entry.DrawMode;
    if (entry.Sheet == &AssetCatalogue::sh) sheet.OffsetY -= kShadowLift;
    if (!sheet.Loaded) skipped.push_back(Skipped(entry.File, why));
  }
  for (const FontEntry& entry : kFonts) {
    const std::string why = LoadFont(assets.*entry.Font, DataFile(gameFolder, entry.File));
    if (!(assets.*entry.Font).Glyphs.Loaded) skipped.push_back(Skipped(entry.File, why));
  }
  return skipped;
}

void ReleaseAssets(AssetCatalogue& assets) {
  for (SpriteSheet AssetCatalogue::*sheet : kReleaseOrder) ReleaseSheet(assets.*sheet);
  for (const FontEntry& entry : kFonts) ReleaseFont(assets.*entry.Font);
}

}  // namespace kv
