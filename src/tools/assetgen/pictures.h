#pragma once
// The builder's picture makers, one per file of DATA (or family of files).
#include "graphics/asset_catalogue.h"
#include "tools/assetgen/fonts.h"
#include "tools/picture_writers/picture_writers.h"

namespace kv::art {

SheetImage MakeTiles();           // brk09.cnz
SheetImage MakeFigure();          // cbw.cnz
SheetImage MakeFigureShadow();    // sh.cnz
SheetImage MakeHeart();           // Heart.cnz
SheetImage MakeKey();             // Key.cnz
SheetImage MakeClock();           // Clsm.cnz
SheetImage MakeTreasureA();       // Treas10.cnz
SheetImage MakeTreasureB();       // Treas11r.cnz
SheetImage MakeCaptiveBubbles();  // CBXXX.cnz
SheetImage MakeRescuedBubbles();  // CBXXXS.cnz

SheetImage MakeField(const GlyphFonts& fonts);          // Field9.bg
SheetImage MakePanelOverlay();                          // fm6.cnz
SheetImage MakeFieldKeyHints(const GlyphFonts& fonts);  // FldKbrd2.cnz
SheetImage MakeMenuBackdrop(const GlyphFonts& fonts);   // Menu_BG7.bg
SheetImage MakePageBackdrop(const GlyphFonts& fonts);   // Menu_BA7.bg
SheetImage MakeMenuKeyHints(const GlyphFonts& fonts);   // Keybrd2.cnz
SheetImage MakeFrameTop(const GlyphFonts& fonts);       // fr_up3.cnz
SheetImage MakeFrameBottom();                           // fr_dn2.cnz
SheetImage MakeFrameLeft();                             // fr_lf2.cnz
SheetImage MakeFrameRight();                            // fr_rt2.cnz
// The window pictures, drawing tiles, items and the figure from the catalogue as drawn.
SheetImage MakeTitlePicture(const GlyphFonts& fonts, const AssetCatalogue& drawn);  // Title.bg
SheetImage MakeStartPage(const GlyphFonts& fonts, const AssetCatalogue& drawn);     // Start.bg

}  // namespace kv::art
