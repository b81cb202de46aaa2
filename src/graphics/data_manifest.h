#pragma once
// Every file of the DATA folder, once: the game's catalogue loads from this list, the asset
// builder writes what it lists, and the build reads the quoted file names below to know what
// the builder makes. Quote a file name nowhere else in this header.
#include <cstdint>
#include <string_view>

#include "graphics/asset_catalogue.h"

namespace kv {

enum class DataKind : uint8_t {
  kSprite,         // a sheet of frames (.cnz)
  kBackdrop,       // a whole-screen picture (.bg)
  kFont,           // a sheet of glyphs (.cnz)
  kWindowPicture,  // a whole-screen picture the window shows before the catalogue is loaded
  kSoundBank,      // every sound of the game
  kIcon,           // the window's icon
  kStamp,          // the proof that a DATA folder is this game's
};

struct DataFile {
  std::string_view Name;
  DataKind Kind;
  uint16_t DrawMode = kDrawNormal;               // a catalogue sheet is drawn in
  SpriteSheet AssetCatalogue::*Sheet = nullptr;  // its record, for a sprite or backdrop
  BitmapFont AssetCatalogue::*Font = nullptr;    // its record, for a font
};

inline constexpr const char* kTitlePictureFile = "Title.bg";
inline constexpr const char* kStartPageFile = "Start.bg";
inline constexpr const char* kSoundBankFile = "one.sf";
// An 8-bit picture of 64 x 64 in the game's palette.
inline constexpr const char* kIconFileName = "Icon.bmp";
// The game's name and the version of its data, the whole of the stamp file. The number grows
// when the files change in a way an older game cannot read.
inline constexpr const char* kDataStampFile = "Korvane2.id";
inline constexpr std::string_view kDataStampText = "Korvane2 data 1\n";

// In loading order: the sheets, then the fonts.
inline constexpr DataFile kDataManifest[] = {
    {"fr_up3.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::frUp3},
    {"fr_dn2.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::frDn2},
    {"fr_lf2.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::frLf2},
    {"fr_rt2.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::frRt2},
    {"Field9.bg", DataKind::kBackdrop, kDrawOpaque, &AssetCatalogue::field9},
    {"Menu_BG7.bg", DataKind::kBackdrop, kDrawOpaque, &AssetCatalogue::menuBG7},
    {"Menu_BA7.bg", DataKind::kBackdrop, kDrawOpaque, &AssetCatalogue::menuBA7},
    {"fm6.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::fm6},
    {"Keybrd2.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::keybrd2},
    {"FldKbrd2.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::fldKbrd2},
    {"Treas10.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::treas10},
    {"Treas11r.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::treas11r},
    {"cbw.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::cbw},
    {"CBXXX.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::cbxxx},
    {"CBXXXS.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::cbxxxs},
    {"sh.cnz", DataKind::kSprite, kDrawDithered, &AssetCatalogue::sh},
    {"brk09.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::brk09},
    {"Heart.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::heart},
    {"Clsm.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::clsm},
    {"Key.cnz", DataKind::kSprite, kDrawNormal, &AssetCatalogue::key},
    {"FNT6MWB.cnz", DataKind::kFont, kDrawNormal, nullptr, &AssetCatalogue::fnt6MWB},
    {"FNT6SWBB.cnz", DataKind::kFont, kDrawNormal, nullptr, &AssetCatalogue::fnt6SWBB},
    {"FNT6SWB.cnz", DataKind::kFont, kDrawNormal, nullptr, &AssetCatalogue::fnt6SWB},
    {"FNT6SGB.cnz", DataKind::kFont, kDrawNormal, nullptr, &AssetCatalogue::fnt6SGB},
    {"FNT6SRB.cnz", DataKind::kFont, kDrawNormal, nullptr, &AssetCatalogue::fnt6SRB},
    {"FNT6SYB.cnz", DataKind::kFont, kDrawNormal, nullptr, &AssetCatalogue::fnt6SYB},
    {"FNT6SCB.cnz", DataKind::kFont, kDrawNormal, nullptr, &AssetCatalogue::fnt6SCB},
    {kTitlePictureFile, DataKind::kWindowPicture},
    {kStartPageFile, DataKind::kWindowPicture},
    {kSoundBankFile, DataKind::kSoundBank},
    {kIconFileName, DataKind::kIcon},
    {kDataStampFile, DataKind::kStamp},
};

}  // namespace kv
