#include "tools/assetgen/asset_set.h"

#include "tools/assetgen/pictures.h"

namespace kv::art {

std::optional<AssetSet> MakeAssetSet(const std::filesystem::path& fontFile) {
  std::optional<GlyphFonts> fonts = MakeFonts(fontFile);
  if (!fonts) return std::nullopt;
  AssetSet set;
  set.fonts = std::move(*fonts);
  const GlyphFonts& f = set.fonts;
  set.frameTop = MakeFrameTop(f);
  set.frameBottom = MakeFrameBottom();
  set.frameLeft = MakeFrameLeft();
  set.frameRight = MakeFrameRight();
  set.field = MakeField(f);
  set.menu = MakeMenuBackdrop(f);
  set.page = MakePageBackdrop(f);
  set.panelOverlay = MakePanelOverlay();
  set.menuKeys = MakeMenuKeyHints(f);
  set.fieldKeys = MakeFieldKeyHints(f);
  set.treasureA = MakeTreasureA();
  set.treasureB = MakeTreasureB();
  set.figure = MakeFigure();
  set.captiveBubbles = MakeCaptiveBubbles();
  set.rescuedBubbles = MakeRescuedBubbles();
  set.shadow = MakeFigureShadow();
  set.tiles = MakeTiles();
  set.heart = MakeHeart();
  set.clock = MakeClock();
  set.key = MakeKey();
  set.title = MakeTitlePicture(f);
  set.start = MakeStartPage(f);
  return set;
}

std::vector<PictureFile> PictureFiles(const AssetSet& s) {
  using enum FileKind;
  return {
      {"fr_up3.cnz", Sprite, &s.frameTop},
      {"fr_dn2.cnz", Sprite, &s.frameBottom},
      {"fr_lf2.cnz", Sprite, &s.frameLeft},
      {"fr_rt2.cnz", Sprite, &s.frameRight},
      {"Field9.bg", Backdrop, &s.field},
      {"Menu_BG7.bg", Backdrop, &s.menu},
      {"Menu_BA7.bg", Backdrop, &s.page},
      {"fm6.cnz", Sprite, &s.panelOverlay},
      {"Keybrd2.cnz", Sprite, &s.menuKeys},
      {"FldKbrd2.cnz", Sprite, &s.fieldKeys},
      {"Treas10.cnz", Sprite, &s.treasureA},
      {"Treas11r.cnz", Sprite, &s.treasureB},
      {"cbw.cnz", Sprite, &s.figure},
      {"CBXXX.cnz", Sprite, &s.captiveBubbles},
      {"CBXXXS.cnz", Sprite, &s.rescuedBubbles},
      {"sh.cnz", Sprite, &s.shadow},
      {"brk09.cnz", Sprite, &s.tiles},
      {"Heart.cnz", Sprite, &s.heart},
      {"Clsm.cnz", Sprite, &s.clock},
      {"Key.cnz", Sprite, &s.key},
      {"FNT6MWB.cnz", Sprite, &s.fonts.menuWhite},
      {"FNT6SWBB.cnz", Sprite, &s.fonts.titleWhite},
      {"FNT6SWB.cnz", Sprite, &s.fonts.white},
      {"FNT6SGB.cnz", Sprite, &s.fonts.green},
      {"FNT6SRB.cnz", Sprite, &s.fonts.red},
      {"FNT6SYB.cnz", Sprite, &s.fonts.yellow},
      {"FNT6SCB.cnz", Sprite, &s.fonts.cyan},
      {"Title.bg", Backdrop, &s.title},
      {"Start.bg", Backdrop, &s.start},
  };
}

}  // namespace kv::art
