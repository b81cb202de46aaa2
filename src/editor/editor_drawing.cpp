#include "editor/editor_drawing.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "editor/editor_screen.h"
#include "editor/level_editor.h"
#include "game/cell_codes.h"
#include "game/decimal_text.h"
#include "game/machinery.h"
#include "game/play_state.h"
#include "game/playfield.h"
#include "game/status_panel.h"

namespace kv {

namespace {

constexpr uint8_t kPointedColour = 15;  // white
constexpr uint8_t kCursorColour = 14;   // yellow
constexpr uint8_t kChosenColour = 14;
constexpr uint8_t kPanelColour = 113;    // a dark blue of the sky
constexpr uint8_t kPanelEdgeColour = 8;  // grey
constexpr uint8_t kHoleColour = 7;       // light grey: the outline of a hole's icon

// The keys of every action, as the page lists them.
constexpr std::string_view kKeyLines[] = {
    "CLICK OR DRAG  PAINT", "RIGHT BUTTON   CLEAR", "ARROWS  MOVE CURSOR", "SPACE   PAINT THERE",
    "DEL     CLEAR THERE",  "Q W     PALETTE",      "Z Y     UNDO  REDO",  "N       LEVEL NAME",
    "T       TIME LIMIT",   "F       FLOOR STYLE",  "PGUP PGDN  LEVEL",    "A C     ADD  COPY",
    "R       REMOVE LEVEL", "J K     MOVE LEVEL",   "P       PLAY IT",     "S       SAVE",
    "V G     CHECK  WATCH", "H KEYS  ESC LEAVE",
};

// A text the game's fonts draw: what they have no glyph for becomes a space.
std::string Drawable(std::string_view text) {
  std::string shown(text);
  for (char& c : shown)
    if (FixedGlyphFrame(c) == 0) c = ' ';
  return shown;
}

// The outline of a tile's top face, a diamond, from the tile's corner.
void OutlineFace(Bitmap& target, ScreenSpot corner, uint8_t colour) {
  const int half = kTileFaceWidth / 2;
  for (int dx = 0; dx < half; ++dx) {
    const int dy = dx / 2;
    const int middle = corner.y + kTileFaceHeight / 2;
    PutPixel(target, corner.x + dx, middle - dy, colour);
    PutPixel(target, corner.x + dx, middle + dy, colour);
    PutPixel(target, corner.x + kTileFaceWidth - 1 - dx, middle - dy, colour);
    PutPixel(target, corner.x + kTileFaceWidth - 1 - dx, middle + dy, colour);
  }
}

// One palette entry as the maze shows it (a tile; an item on plain floor), drawn at full size
// into a scratch picture and put into its zone at half size.
void DrawIcon(PlayState& view, Machinery& machine, int index, Bitmap& scratch) {
  const PaletteEntry& entry = kEditorPalette[index];
  std::fill(scratch.Pixels(), scratch.Pixels() + scratch.Width() * scratch.Height(), 0);
  // The scratch holds cell (1, 1) moved so that its tile's corner lies at (0, kTileTop).
  constexpr int kTileTop = 20;
  const int offset = kTileTop - TileCorner(1, 1).y;
  const int32_t floor = entry.floor ? entry.code : kPlainFloor;
  DrawSprite(machine.assets.brk09, view.TileFrames[floor], scratch, 0, kTileTop);
  // A hole has no tile: its icon is the outline of the face it leaves empty.
  if (entry.floor && entry.code == kHole) OutlineFace(scratch, {0, kTileTop}, kHoleColour);
  if (!entry.floor && entry.code != kStartMarker)
    DrawItemFrame(machine.assets, scratch, entry.code, entry.code == kBubble ? 1 : 2, 1, 1, offset);
  if (!entry.floor && entry.code == kStartMarker)
    DrawFigure(
        machine.assets, scratch, 1,
        FigureAnchor(1, 1, machine.assets.cbw.OffsetX, machine.assets.cbw.OffsetY).x,
        FigureAnchor(1, 1, machine.assets.cbw.OffsetX, machine.assets.cbw.OffsetY).y + offset);
  Bitmap& target = *machine.screen.DrawTarget;
  const ScreenZone zone = PaletteZone(index);
  for (int y = 0; y < zone.height; ++y)
    for (int x = 0; x < zone.width; ++x) {
      const uint8_t colour = GetPixel(scratch, 2 * x, 2 * y);
      if (colour != 0) PutPixel(target, zone.x + x, zone.y + y, colour);
    }
}

void DrawPalette(PlayState& view, Machinery& machine, const EditorScreen& screen) {
  Bitmap scratch(2 * kIconWidth, 2 * kIconHeight);
  for (int index = 0; index < kEditorPaletteSize; ++index) DrawIcon(view, machine, index, scratch);
  Bitmap& target = *machine.screen.DrawTarget;
  const ScreenZone chosen = PaletteZone(screen.entry);
  FrameBox(target, chosen.x - 1, chosen.y - 1, chosen.width + 2, chosen.height + 2, kChosenColour);
  AssetCatalogue& assets = machine.assets;
  // The entry under the pointer is named while it is pointed at, else the one a click paints.
  if (screen.pointedEntry)
    DrawText(assets.fnt6SCB, kChosenSpot.x, kChosenSpot.y,
             kEditorPalette[*screen.pointedEntry].name, target);
  else
    DrawText(assets.fnt6SYB, kChosenSpot.x, kChosenSpot.y, kEditorPalette[screen.entry].name,
             target);
}

void DrawFacts(Machinery& machine, const LevelEditor& editor, const EditorScreen& screen) {
  AssetCatalogue& assets = machine.assets;
  Bitmap& target = *machine.screen.DrawTarget;
  const PackLevel& level = editor.Level();
  using Typing = EditorScreen::Typing;
  if (screen.typing == Typing::kName)
    DrawText(assets.fnt6SCB, kNameSpot.x, kNameSpot.y, Drawable(screen.typed) + "_", target);
  else
    DrawText(assets.fnt6SYB, kNameSpot.x, kNameSpot.y, level.LevelName, target);
  const std::string facts = "LEVEL " + std::to_string(editor.Current() + 1) + " OF " +
                            std::to_string(editor.Pack().Levels.size()) + " STYLE " +
                            std::to_string(level.FloorStyle);
  DrawText(assets.fnt6SWB, kFactsSpot.x, kFactsSpot.y, facts, target);
  // Changes not saved yet.
  if (editor.Modified())
    DrawText(assets.fnt6SRB, assets.fnt6SWB.LastX + assets.fnt6SWB.LastWidth + 8, kFactsSpot.y, "*",
             target);
  DrawTextCentred(assets.fnt6SYB, kLevelTextCentre.x, kLevelTextCentre.y,
                  DecimalText(static_cast<int64_t>(editor.Current()) + 1).View(), target);
  if (screen.typing == Typing::kTime)
    DrawTextCentred(assets.fnt6SCB, kTimeTextCentre.x, kTimeTextCentre.y, screen.typed + "_",
                    target);
  else
    DrawTextCentred(assets.fnt6SGB, kTimeTextCentre.x, kTimeTextCentre.y,
                    DecimalText(level.TimeLimit).View(), target);
}

void DrawMessage(Machinery& machine, const EditorScreen& screen) {
  if (screen.messageTicks <= 0 || screen.message.empty()) return;
  Bitmap& target = *machine.screen.DrawTarget;
  // Two lines of the small font, 39 characters each (16 pixels a character).
  constexpr size_t kLine = 39;
  const std::string text = Drawable(screen.message);
  ShadeBox(target, 0, kMessageTop, 640, 44);
  ShadeBox(target, 1, kMessageTop, 639, 44);
  // A long message breaks at the last space that fits, so that no word is cut in two.
  size_t split = text.size() > kLine ? text.rfind(' ', kLine) : text.size();
  if (split == std::string::npos || split == 0) split = std::min(text.size(), kLine);
  DrawText(machine.assets.fnt6SYB, 4, kMessageTop + 3, text.substr(0, split), target);
  const size_t rest = text.find_first_not_of(' ', split);
  if (rest != std::string::npos)
    DrawText(machine.assets.fnt6SYB, 4, kMessageTop + 23, text.substr(rest, kLine), target);
}

void DrawButton(Machinery& machine, const ScreenZone& zone, std::string_view text) {
  Bitmap& target = *machine.screen.DrawTarget;
  FillBox(target, zone.x, zone.y, zone.width, zone.height, kPanelColour);
  FrameBox(target, zone.x, zone.y, zone.width, zone.height, kPanelEdgeColour);
  DrawText(machine.assets.fnt6SWB, zone.x + 6, zone.y + 2, text, target);
}

// The check's button says the search is going on, its dots moving with the frames so that
// the screen shows it is alive; the watch's button comes with a walkthrough.
void DrawCheck(const PlayState& view, Machinery& machine, const EditorScreen& screen) {
  if (screen.checking)
    DrawButton(machine, kCheckZone,
               "CHECKING" + std::string(static_cast<size_t>(view.FrameTicks / 6 % 4), '.'));
  else
    DrawButton(machine, kCheckZone, "V CHECK");
  if (screen.watchable) DrawButton(machine, kWatchZone, "G WATCH");
}

void DrawKeysPage(Machinery& machine, const LevelEditor& editor) {
  AssetCatalogue& assets = machine.assets;
  Bitmap& target = *machine.screen.DrawTarget;
  // The field's backdrop keeps the caption strip; a plain panel under it holds the lists.
  DrawSprite(assets.field9, 1, target, assets.field9.OffsetX, assets.field9.OffsetY);
  FillBox(target, 4, 30, 632, 368, kPanelColour);
  FrameBox(target, 4, 30, 632, 368, kPanelEdgeColour);
  constexpr int kTop = 36, kLine = 19;
  DrawText(assets.fnt6SYB, 12, kTop, "LEVELS", target);
  // Seventeen levels around the shown one.
  constexpr size_t kShown = 17;
  const size_t count = editor.Pack().Levels.size();
  const size_t first = std::min(editor.Current() > kShown / 2 ? editor.Current() - kShown / 2 : 0,
                                count > kShown ? count - kShown : 0);
  for (size_t index = first; index < count && index < first + kShown; ++index) {
    const std::string line =
        std::to_string(index + 1) + " " + editor.Pack().Levels[index].LevelName;
    BitmapFont& font = index == editor.Current() ? assets.fnt6SCB : assets.fnt6SWB;
    DrawText(font, 12, kTop + kLine * static_cast<int>(index - first + 1), line.substr(0, 20),
             target);
  }
  DrawText(assets.fnt6SYB, 322, kTop, "KEYS", target);
  int y = kTop + kLine;
  for (std::string_view line : kKeyLines) {
    DrawText(assets.fnt6SWB, 322, y, line, target);
    y += kLine;
  }
}

}  // namespace

void DrawEditor(PlayState& view, Machinery& machine, const LevelEditor& editor,
                const EditorScreen& screen) {
  if (screen.keysShown) {
    DrawKeysPage(machine, editor);
    DrawMessage(machine, screen);
    return;
  }
  const PackLevel& level = editor.Level();
  view.TileFrames[kPlainFloor] = level.FloorStyle + 1;
  const SpriteSheet& backdrop = machine.assets.field9;
  Bitmap& target = *machine.screen.DrawTarget;
  DrawSprite(backdrop, 1, target, backdrop.OffsetX, backdrop.OffsetY);
  DrawGrid(view, machine, 0, level.FloorLayer, level.ItemLayer);
  // The start marker is never seen in play, where the figure stands on it.
  for (int column = 1; column <= kGridSize; ++column)
    for (int row = 1; row <= kGridSize; ++row)
      if (level.ItemLayer.At(column, row) == kStartMarker) {
        const ScreenSpot anchor =
            FigureAnchor(column, row, machine.assets.cbw.OffsetX, machine.assets.cbw.OffsetY);
        DrawFigure(machine.assets, target, 1, anchor.x, anchor.y);
      }
  OutlineFace(target, TileCorner(screen.cursor.column, screen.cursor.row), kCursorColour);
  if (screen.pointed)
    OutlineFace(target, TileCorner(screen.pointed->column, screen.pointed->row), kPointedColour);
  DrawPalette(view, machine, screen);
  DrawFacts(machine, editor, screen);
  DrawCheck(view, machine, screen);
  // The key box of play, emptied of its bubble slots.
  FillBox(target, kHintSpot.x - 6, kHintSpot.y - 5, 209, 29, kPanelColour);
  DrawText(machine.assets.fnt6SWB, kHintSpot.x, kHintSpot.y, "H KEYS  P PLAY", target);
  DrawText(machine.assets.fnt6SWB, kHintSpot.x, kHintSpot.y + 40, "S SAVE  Z UNDO", target);
  DrawMessage(machine, screen);
}

}  // namespace kv
