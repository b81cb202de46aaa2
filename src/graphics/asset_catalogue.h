#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/bitmap_font.h"
#include "graphics/sprite_sheet.h"

namespace kv {

// Every picture and font of the DATA folder, one record per file, named after it.
struct AssetCatalogue {
  SpriteSheet frUp3;     // fr_up3.cnz: frame piece, level intro and pause overlay
  SpriteSheet frDn2;     // fr_dn2.cnz: loaded and released, never drawn
  SpriteSheet frLf2;     // fr_lf2.cnz
  SpriteSheet frRt2;     // fr_rt2.cnz
  SpriteSheet field9;    // Field9.bg: space behind the maze and the status panel
  SpriteSheet menuBG7;   // Menu_BG7.bg: main menu
  SpriteSheet menuBA7;   // Menu_BA7.bg: story, best players, name entry
  SpriteSheet fm6;       // fm6.cnz: panel overlay
  SpriteSheet keybrd2;   // Keybrd2.cnz: menu key hints
  SpriteSheet fldKbrd2;  // FldKbrd2.cnz: panel key hint
  SpriteSheet treas10;   // Treas10.cnz
  SpriteSheet treas11r;  // Treas11r.cnz
  SpriteSheet cbw;       // cbw.cnz: the figure
  SpriteSheet cbxxx;     // CBXXX.cnz: captive bubbles, menu decorations
  SpriteSheet cbxxxs;    // CBXXXS.cnz: rescued bubbles on the panel
  SpriteSheet sh;        // sh.cnz: the figure's shadow
  SpriteSheet brk09;     // brk09.cnz: maze tiles
  SpriteSheet heart;     // Heart.cnz
  SpriteSheet clsm;      // Clsm.cnz: clock
  SpriteSheet key;       // Key.cnz
  BitmapFont fnt6MWB;    // highlighted items, score, typed name
  BitmapFont fnt6SWBB;   // shadowed titles, panel words
  BitmapFont fnt6SWB;    // messages and tables
  BitmapFont fnt6SGB;
  BitmapFont fnt6SRB;
  BitmapFont fnt6SYB;
  BitmapFont fnt6SCB;
};

// Loads the whole catalogue from gameFolder/DATA in the order of the DATA manifest, each with
// its DrawMode. A file that is missing or damaged leaves only its own record unloaded; the result
// names each such file and why it was skipped, one line each
// ("DATA/Key.cnz: cannot open: No such file or directory", "DATA/fm6.cnz: damaged: ...").
std::vector<std::string> LoadAssets(AssetCatalogue& assets,
                                    const std::filesystem::path& gameFolder);
void ReleaseAssets(AssetCatalogue& assets);
// Gives every sheet of a catalogue made in memory, as its files store it, the mode and the
// placement that loading gives it, so that it draws as the game draws it.
void SetUpSheetsAsDrawn(AssetCatalogue& assets);

}  // namespace kv
