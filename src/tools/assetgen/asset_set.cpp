/*
 * Builds the whole picture set in memory, then lists it as files. MakeAssetSet makes the fonts
 * first because many of the later pictures take them as input, next fills the catalogue sheet by
 * sheet, and last composes the window pictures from a set-up copy of the finished catalogue. The
 * catalogue in the set stays in stored form, which is what PictureFiles turns back into images.
 */
#include "tools/assetgen/asset_set.h"

#include "tools/assetgen/pictures.h"
#include "tools/assetgen/sheet_view.h"

namespace kv::art {

AssetSet MakeAssetSet(const glyphs::GlyphShapes& glyphShapes) {
  AssetSet set;
  set.fonts = MakeFonts(glyphShapes);
  // Both names refer into `set`, so every assignment below fills the result in place.
  const GlyphFonts& f = set.fonts;
  AssetCatalogue& c = set.catalogue;
  c.frUp3 = AsSpriteSheet(MakeFrameTop(f));
  c.frDn2 = AsSpriteSheet(MakeFrameBottom());
  c.frLf2 = AsSpriteSheet(MakeFrameLeft());
  c.frRt2 = AsSpriteSheet(MakeFrameRight());
  c.field9 = AsSpriteSheet(MakeField(f));
  c.menuBG7 = AsSpriteSheet(MakeMenuBackdrop(f));
  c.menuBA7 = AsSpriteSheet(MakePageBackdrop(f));
  c.fm6 = AsSpriteSheet(MakePanelOverlay());
  c.keybrd2 = AsSpriteSheet(MakeMenuKeyHints(f));
  c.fldKbrd2 = AsSpriteSheet(MakeFieldKeyHints(f));
  c.treas10 = AsSpriteSheet(MakeTreasureA());
  c.treas11r = AsSpriteSheet(MakeTreasureB());
  c.cbw = AsSpriteSheet(MakeFigure());
  c.cbxxx = AsSpriteSheet(MakeCaptiveBubbles());
  c.cbxxxs = AsSpriteSheet(MakeRescuedBubbles());
  c.sh = AsSpriteSheet(MakeFigureShadow());
  c.brk09 = AsSpriteSheet(MakeTiles());
  c.heart = AsSpriteSheet(MakeHeart());
  c.clsm = AsSpriteSheet(MakeClock());
  c.key = AsSpriteSheet(MakeKey());
  // Only these seven fonts get a place in the catalogue; the label font and the two banners stay
  // in `set.fonts`, for the pictures drawn with them.
  c.fnt6MWB.Glyphs = AsSpriteSheet(f.menuWhite);
  c.fnt6SWBB.Glyphs = AsSpriteSheet(f.titleWhite);
  c.fnt6SWB.Glyphs = AsSpriteSheet(f.white);
  c.fnt6SGB.Glyphs = AsSpriteSheet(f.green);
  c.fnt6SRB.Glyphs = AsSpriteSheet(f.red);
  c.fnt6SYB.Glyphs = AsSpriteSheet(f.yellow);
  c.fnt6SCB.Glyphs = AsSpriteSheet(f.cyan);
  // The window pictures show pieces of the maze, drawn as the game draws them.
  const AssetCatalogue drawn = AsDrawn(c);
  // The map keeps only a view of each name, so the characters behind these constants must outlive
  // the set.
  set.windowPictures.emplace(kTitlePictureFile, MakeTitlePicture(f, drawn));
  set.windowPictures.emplace(kStartPageFile, MakeStartPage(f, drawn));
  return set;
}

std::vector<PictureFile> PictureFiles(const AssetSet& set) {
  std::vector<PictureFile> files;
  for (const DataFile& file : kDataManifest) {
    // Sheet and Font are pointers to catalogue members, and the first one that is set decides. An
    // entry with neither that is no window picture is passed over, while a window picture missing
    // from the set makes at() throw.
    if (file.Sheet != nullptr)
      files.push_back({file.Name, file.Kind, AsSheetImage(set.catalogue.*file.Sheet)});
    else if (file.Font != nullptr)
      files.push_back({file.Name, file.Kind, AsSheetImage((set.catalogue.*file.Font).Glyphs)});
    else if (file.Kind == DataKind::kWindowPicture)
      files.push_back({file.Name, file.Kind, set.windowPictures.at(file.Name)});
  }
  return files;
}

AssetCatalogue AsDrawn(const AssetCatalogue& stored) {
  AssetCatalogue drawn = stored;
  SetUpSheetsAsDrawn(drawn);
  return drawn;
}

}  // namespace kv::art
