// The pictures against the game's drawing rules: drawn where the game draws them, each lands
// where it belongs. Items stand on the middle of their tile, the figure on its cell with its
// shadow under its feet, walks and jumps carry him toward the next cells, the raft lines up
// with the tiles, the menu's bubble stands beside its item, and the panel's texts, bars,
// hearts and bubbles fall inside the backdrop's plates.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "assetgen/built_data.h"
#include "game/cell_codes.h"
#include "game/playfield.h"
#include "game/status_panel.h"
#include "game/tile_placement.h"
#include "screens/menu.h"
#include "tools/assetgen/art_geometry.h"
#include "tools/assetgen/colours.h"

namespace kv {
namespace {

using art::Box;
using art::Spot;
using testing::BuiltAssets;
using testing::DrawnBox;
using testing::DrawnOnScreen;

// Column and row differ in two of the three cells, so a placement that mixes them up or is right
// on one cell only fails on another.
constexpr Spot kCells[] = {{3, 4}, {5, 5}, {7, 8}};

// The middle of the bottom of what was drawn: where a thing stands.
Spot Foot(const Box& box) { return {box.x + box.width / 2, box.Bottom()}; }

// Where a figure stands: the middle of its lowest three rows (his boots), whatever his arms do.
Spot Feet(const Bitmap& drawn) {
  // Copies the lowest three drawn rows to an empty picture and boxes those alone. An arm stretched
  // to one side moves the middle of the whole box but not that of the boots. Something must have
  // been drawn.
  const Box all = DrawnBox(drawn);
  Bitmap boots(drawn.Width(), drawn.Height());
  // Bottom() is the last row of the box itself: with a bottom of 100 the rows 98, 99 and 100 are
  // copied.
  for (int y = all.Bottom() - 2; y <= all.Bottom(); ++y)
    for (int x = all.x; x <= all.Right(); ++x) boots.Row(y)[x] = drawn.Row(y)[x];
  return Foot(DrawnBox(boots));
}

// `frames` is the last frame to check; frames count from 1.
struct ItemCase {
  const char* name;
  int32_t item;
  int frames;
};

constexpr ItemCase kItems[] = {
    {"heart", kHeart, 6},          {"key", kKey, 10},
    {"clock", kClock, 12},         {"treasureA", kTreasureA, 16},
    {"treasureB", kTreasureB, 16},
};

// An item's frame drawn by the game's playfield on an empty screen.
Bitmap DrawnItem(int32_t item, int frame, Spot cell) {
  Bitmap screen(kScreenWidth, kScreenHeight);
  DrawItemFrame(BuiltAssets(), screen, item, frame, cell.x, cell.y, 0);
  return screen;
}

void PrintTo(const ItemCase& item, std::ostream* out) { *out << item.name; }

class ItemOnTile : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemOnTile, StandsOnTheMiddleOfItsTileInEveryFrame) {
  const ItemCase& item = GetParam();
  for (const Spot& cell : kCells)
    for (int frame = 1; frame <= item.frames; ++frame) {
      // Each frame goes on its own empty screen, so the box holds this item alone.
      const Box drawn = DrawnBox(DrawnItem(item.item, frame, cell));
      const Spot centre = art::TileCentre(cell.x, cell.y);
      const Spot foot = Foot(drawn);
      EXPECT_NEAR(foot.x, centre.x, 2) << item.name << " frame " << frame;
      // Its foot (or its shadow's) on the top face, close to the middle.
      EXPECT_GE(foot.y, centre.y - 2) << item.name << " frame " << frame;
      // With a tile centre at y 200 the foot may lie from 198 to 206; the range is wider downwards
      // because y grows down the screen.
      EXPECT_LE(foot.y, centre.y + 6) << item.name << " frame " << frame;
      // The foot says nothing about the top of the picture; this limit finds stray pixels high
      // above the item.
      EXPECT_LT(drawn.height, 60) << item.name << " frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Items, ItemOnTile, ::testing::ValuesIn(kItems),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ItemOnTile, TheCaptiveBubbleFloatsOverTheMiddleWithItsShadowBelow) {
  const AssetCatalogue& a = BuiltAssets();
  // The bubble and its shadow are placed with the heart sheet's offsets, not with those of their
  // own sheets, so a change to the heart's offsets moves both.
  const int hx = a.heart.OffsetX, hy = a.heart.OffsetY;
  for (const Spot& cell : kCells) {
    const Spot centre = art::TileCentre(cell.x, cell.y);
    const Spot shadowAt = ItemCorner(kBubbleShadowPlace, hx, hy, cell.x, cell.y);
    const Box shadow = DrawnBox(DrawnOnScreen(a.sh, 2, shadowAt.x, shadowAt.y));
    // Dividing by 2.0 keeps the half pixel: a shadow 25 wide has its middle at x + 12.5.
    EXPECT_NEAR(shadow.x + shadow.width / 2.0, centre.x, 1);
    EXPECT_NEAR(shadow.y + shadow.height / 2.0, centre.y, 1);
    for (int frame = 1; frame <= 20; ++frame) {
      const Spot at = ItemCorner(kBubblePlace, hx, hy, cell.x, cell.y);
      const Box bubble = DrawnBox(DrawnOnScreen(a.cbxxx, frame, at.x, at.y));
      EXPECT_NEAR(bubble.x + bubble.width / 2.0, centre.x, 1.5) << "frame " << frame;
      // The bubble's middle must be more than 8 pixels above the tile's, while its lowest row may
      // reach at most 4 below it.
      EXPECT_LT(bubble.y + bubble.height / 2.0, centre.y - 8) << "frame " << frame;
      EXPECT_LE(bubble.Bottom(), centre.y + 4) << "frame " << frame;
    }
  }
}

// Where DrawPlayer puts a frame of the figure (and, with the shadow's loaded offsets, of its
// shadow) for a player on (column, row), lifted by `lift`.
Bitmap DrawnPlayer(const SpriteSheet& sheet, const SpriteSheet& figure, int frame, Spot cell,
                   int lift = 0) {
  // The anchor is worked out from the figure's offsets even when the shadow sheet is drawn, and
  // then the drawn sheet's own offsets are added. Figure and shadow thus share one anchor and stay
  // together only if their sheets' offsets fit. The lift is subtracted from y for either sheet.
  const Spot anchor = FigureAnchor(cell.x, cell.y, figure.OffsetX, figure.OffsetY);
  return DrawnOnScreen(sheet, frame, anchor.x + sheet.OffsetX - 1, anchor.y - lift + sheet.OffsetY);
}

// Whole pixels, rounded down: a box 25 wide has its middle at x + 12. The tolerances of the
// callers allow for this.
Spot Middle(const Box& box) { return {box.x + box.width / 2, box.y + box.height / 2}; }

// Body and shadow are drawn with the same frame number, so each frame of the figure needs its
// counterpart in the shadow sheet. The body is measured at the boots, the shadow at its middle,
// and both must lie at the tile's centre.
TEST(Figure, StandsOnItsCellWithItsShadowUnderItsFeet) {
  const AssetCatalogue& a = BuiltAssets();
  for (const Spot& cell : kCells)
    for (int frame : {1, 2, 13, 14, 15, 16}) {
      const Spot centre = art::TileCentre(cell.x, cell.y);
      const Spot feet = Feet(DrawnPlayer(a.cbw, a.cbw, frame, cell));
      const Box shadow = DrawnBox(DrawnPlayer(a.sh, a.cbw, frame, cell));
      EXPECT_NEAR(feet.x, centre.x, 2) << "frame " << frame;
      EXPECT_NEAR(feet.y, centre.y, 2) << "frame " << frame;
      EXPECT_NEAR(Middle(shadow).x, centre.x, 1) << "frame " << frame;
      EXPECT_NEAR(Middle(shadow).y, centre.y, 1) << "frame " << frame;
    }
}

// A direction has two walk frames and four jump frames in a row, starting at the numbers given
// here.
struct MoveCase {
  int direction;
  int firstWalkFrame, firstJumpFrame;
  int dx, dy;  // one cell on the screen
};
// Directions 1 and 2 are opposite, as are 3 and 4. The walk frames fill 5 to 12 and the jump
// frames 17 to 32 without overlap; direction 2, for example, has 5 to 6 and 17 to 20.
constexpr MoveCase kMoves[] = {
    {1, 9, 25, -32, 16}, {2, 5, 17, 32, -16}, {3, 7, 21, -32, -16}, {4, 11, 29, 32, 16}};

void PrintTo(const MoveCase& move, std::ostream* out) { *out << "direction " << move.direction; }

class Move : public ::testing::TestWithParam<MoveCase> {};

// The anchor stays on the starting cell during the walk, so the movement has to be in the
// pictures: a frame shows the figure shifted within its own area.
TEST_P(Move, WalkFramesCarryTheFigureTowardTheNextCell) {
  const AssetCatalogue& a = BuiltAssets();
  const MoveCase& m = GetParam();
  const Spot cell = {5, 5}, centre = art::TileCentre(5, 5);
  for (int step = 1; step <= 2; ++step) {
    const int frame = m.firstWalkFrame + step - 1;
    const Box shadow = DrawnBox(DrawnPlayer(a.sh, a.cbw, frame, cell));
    const Box body = DrawnBox(DrawnPlayer(a.cbw, a.cbw, frame, cell));
    // The two frames stand at one third and two thirds of the way. For direction 2 that is x +
    // 10.7, y - 5.3 and then x + 21.3, y - 10.7.
    EXPECT_NEAR(Middle(shadow).x, centre.x + m.dx * step / 3.0, 1.5) << "frame " << frame;
    EXPECT_NEAR(Middle(shadow).y, centre.y + m.dy * step / 3.0, 1.5) << "frame " << frame;
    // The body is held to the shadow as measured, not to the tile, so the two cannot drift apart
    // by the sum of both tolerances.
    EXPECT_NEAR(Foot(body).x, Middle(shadow).x, 3) << "frame " << frame;
    EXPECT_NEAR(Foot(body).y, Middle(shadow).y, 3) << "frame " << frame;
  }
}

TEST_P(Move, JumpFramesLiftOffAndComeDownTowardTheCellTwoAway) {
  const AssetCatalogue& a = BuiltAssets();
  const MoveCase& m = GetParam();
  const Spot cell = {5, 5}, centre = art::TileCentre(5, 5);
  int previousHeight = 0;
  for (int step = 1; step <= 4; ++step) {
    const int frame = m.firstJumpFrame + step - 1;
    // Steps count from 1, the table from 0.
    const int lift = art::kJumpLift[step - 1];  // DrawPlayer's own lift
    const Box shadow = DrawnBox(DrawnPlayer(a.sh, a.cbw, frame, cell, lift));
    const Box body = DrawnBox(DrawnPlayer(a.cbw, a.cbw, frame, cell, lift));
    // The shadow runs along the ground to the landing cell ...
    const double t = step / 5.0;
    // The way of two cells is cut into five parts, and the four frames show the first four; the
    // landing itself is no jump frame. For direction 2, step 2 lies at x + 25.6 and y - 12.8 from
    // the start.
    EXPECT_NEAR(Middle(shadow).x, centre.x + 2 * m.dx * t, 1.5) << "frame " << frame;
    // DrawnPlayer raised the shadow by the lift as well, so the lift is added back to get its
    // place on the ground.
    EXPECT_NEAR(Middle(shadow).y + lift, centre.y + 2 * m.dy * t, 1.5) << "frame " << frame;
    // ... while the figure flies above it, highest in the middle of the jump.
    const int height = Middle(shadow).y - Foot(body).y;
    // The height is taken between two boxes raised by the same lift, so the lift cancels out and
    // only the distance within the pictures counts.
    EXPECT_GT(height, 4) << "frame " << frame;
    EXPECT_NEAR(Foot(body).x, Middle(shadow).x, 3) << "frame " << frame;
    // Only the rise from step 1 to 2 and the fall from 3 to 4 are required, so either middle frame
    // may be the highest.
    if (step == 2) {
      EXPECT_GT(height, previousHeight);
    } else if (step == 4) {
      EXPECT_LT(height, previousHeight);
    }
    previousHeight = height;
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, Move, ::testing::ValuesIn(kMoves),
                         [](const auto& param) { return std::to_string(param.param.direction); });

// A tick moves the raft 4 pixels across and 2 up or down, so eight ticks make 32 and 16, exactly
// one cell of kMoves.
TEST(Raft, AfterEightTicksTheRideLinesUpWithTheNextTile) {
  const AssetCatalogue& a = BuiltAssets();
  for (const MoveCase& m : kMoves) {
    const Spot from = {5, 5};
    // Directions 1 and 2 change the column, 3 and 4 the row; from (5, 5), direction 2 leads to (6,
    // 5).
    const Spot to = {from.x + (m.direction == 1   ? -1
                               : m.direction == 2 ? 1
                                                  : 0),
                     from.y + (m.direction == 3   ? -1
                               : m.direction == 4 ? 1
                                                  : 0)};
    for (int step = 1; step <= 8; ++step) {
      const Spot anchor = FigureAnchor(from.x, from.y, a.cbw.OffsetX, a.cbw.OffsetY);
      const int x = anchor.x + 4 * step * (m.dx > 0 ? 1 : -1);
      const int y = anchor.y - 4 + 2 * step * (m.dy > 0 ? 1 : -1);
      // The raft is placed from the figure's anchor plus the offsets of its own sheet, so this
      // ties the offsets of cbw and brk09 together.
      const Spot raft = {x + a.brk09.OffsetX, y + a.brk09.OffsetY};
      const Spot start = TileCorner(from.x, from.y);
      // The step is the same on both sides and cancels out. What is tested is that the anchor plus
      // the raft's offsets, less 4 in y, is exactly the tile's corner; hence no tolerance.
      EXPECT_EQ(raft.x, start.x + 4 * step * (m.dx > 0 ? 1 : -1)) << m.direction;
      EXPECT_EQ(raft.y, start.y + 2 * step * (m.dy > 0 ? 1 : -1)) << m.direction;
      if (step == 8) {
        EXPECT_EQ(raft.x, TileCorner(to.x, to.y).x);
        EXPECT_EQ(raft.y, TileCorner(to.x, to.y).y);
      }
    }
  }
}

TEST(Tiles, TheKeyBridgeIsWalkedOnAtTheFloorsHeight) {
  const AssetCatalogue& a = BuiltAssets();
  const Spot corner = TileCorner(5, 5);
  const Box floor = DrawnBox(DrawnOnScreen(a.brk09, 1, corner.x, corner.y));
  // The bridge is drawn kKeyBridgeLift higher than the floor. For equal top edges its picture must
  // begin that many rows lower within its frame than the floor's does.
  const Box bridge = DrawnBox(DrawnOnScreen(a.brk09, 8, corner.x, corner.y - kKeyBridgeLift));
  EXPECT_EQ(bridge.y, floor.y);
  EXPECT_EQ(bridge.x, floor.x);
  EXPECT_EQ(bridge.width, floor.width);
}

TEST(Menu, TheBubbleStandsLeftOfTheHighlightedItemLevelWithItsText) {
  const AssetCatalogue& a = BuiltAssets();
  const char* items[] = {"Start", "Crack Level", "Story", "Winners", "Sound off", "Exit"};
  // A character takes its frame width and one pixel of gap.
  const int advance = a.fnt6MWB.Glyphs.FrameWidth + 1;
  for (int i = 1; i <= 6; ++i) {
    const int y = kMenuItemY[i - 1];
    const int width = static_cast<int>(std::string(items[i - 1]).size()) * advance;
    // The last gap counts towards the width. "Crack Level" has 11 characters: with an advance of,
    // say, 20 it is 220 wide and starts at 320 - 110 = 210.
    const int lastX = 320 - width / 2;  // DrawTextCentred at (320, y - 5)
    const Spot at = art::MenuBubbleCorner(lastX, y);
    // Each item has its own pair of bubble frames: the first item 3 and 4, the sixth 13 and 14.
    for (int frame : {2 * i + 1, 2 * i + 2}) {
      const Box bubble = DrawnBox(DrawnOnScreen(a.cbxxx, frame, at.x, at.y));
      // The bubble has to end more than 8 pixels before the text and begin less than 70 before it.
      EXPECT_LT(bubble.Right(), lastX - 8) << items[i - 1];
      EXPECT_GT(bubble.x, lastX - 70) << items[i - 1];
      const int textMiddle = y - 5 + a.fnt6MWB.Glyphs.FrameHeight / 2;
      EXPECT_NEAR(bubble.y + bubble.height / 2.0, textMiddle, 4) << items[i - 1];
    }
  }
}

TEST(Menu, TheCornerFigureStandsOnTheBackdropsTile) {
  const AssetCatalogue& a = BuiltAssets();
  // The corner is used as it is, without adding the sheet's offsets.
  const Box john = DrawnBox(DrawnOnScreen(a.cbw, 1, kMenuFigureCorner.x, kMenuFigureCorner.y));
  const Spot feet = Foot(john);
  // Under his feet the backdrop shows the top face of a grey stone tile.
  const uint8_t under = GetPixel(a.menuBG7.Picture, feet.x, feet.y + 2);
  // Grey stone means palette indices 16 to 31 here.
  EXPECT_GE(under, 16);
  EXPECT_LE(under, 31);
}

// What DrawStatusPanel draws, as boxes on the screen.
struct PanelPart {
  const char* name;
  Box drawn;
  // The area of the backdrop that must contain the whole of `drawn`.
  Box slot;
};

// Texts are measured from the size of their font's frames without being drawn, at the longest
// length the test allows for; hearts and bubbles are drawn and boxed by their real pixels.
std::vector<PanelPart> PanelParts() {
  const AssetCatalogue& a = BuiltAssets();
  // The final -1 drops the gap after the last character: two characters of a font 14 wide cover 2
  // * 15 - 1 = 29 pixels.
  const auto text = [](const BitmapFont& font, int x, int y, int length) {
    return Box{x, y, length * (font.Glyphs.FrameWidth + 1) - 1, font.Glyphs.FrameHeight};
  };
  // Halves the width with the last gap included, so two characters with an advance of 15 start 15
  // pixels left of the centre.
  const auto centred = [&](const BitmapFont& font, int centreX, int y, int length) {
    return text(font, centreX - length * (font.Glyphs.FrameWidth + 1) / 2, y, length);
  };
  std::vector<PanelPart> parts = {
      {"score of 15 digits", text(a.fnt6MWB, kScoreCorner.x, kScoreCorner.y, 15), art::kScoreSlot},
      {"homework", text(a.fnt6SWBB, kScoreCorner.x, kScoreCorner.y, 8), art::kScoreSlot},
      {"level 11", centred(a.fnt6SYB, kLevelTextCentre.x, kLevelTextCentre.y, 2), art::kLevelSlot},
      {"time 60", centred(a.fnt6SGB, kTimeTextCentre.x, kTimeTextCentre.y, 2), art::kTimeSlot},
      {"clock bar", art::kClockBar, art::kClockBarSlot},
  };
  for (int i = 0; i < 10; ++i) {
    const Spot at = LivesHeartCorner(i);
    parts.push_back(
        {"heart", DrawnBox(DrawnOnScreen(a.heart, kLivesHeartFrame, at.x, at.y)), art::kLivesSlot});
  }
  // The first seven bubbles belong in the low tray, the last two in the high one. Frames count
  // from 1, places from 0.
  for (int i = 0; i < 9; ++i) {
    const Spot at = RescuedBubbleCorner(i);
    parts.push_back({"rescued bubble", DrawnBox(DrawnOnScreen(a.cbxxxs, i + 1, at.x, at.y)),
                     i < 7 ? art::kBubbleTrayLow : art::kBubbleTrayHigh});
  }
  return parts;
}

TEST(Panel, TextsBarsHeartsAndBubblesFallInsideThePlates) {
  const AssetCatalogue& a = BuiltAssets();
  // The screen starts at colour 0, so a pixel that is still 0 is one the overlay leaves alone.
  const Bitmap overlay = DrawnOnScreen(a.fm6, 1, a.fm6.OffsetX, a.fm6.OffsetY);
  for (const PanelPart& part : PanelParts()) {
    // A part without pixels has width 0 and would pass the loops below without a single check.
    ASSERT_GT(part.drawn.width, 0) << part.name;
    EXPECT_TRUE(part.slot.Contains(part.drawn)) << part.name;
    // Nothing of the backdrop's sky behind it (the stars would shine through), and the rims
    // laid over the panel leave it alone.
    for (int y = part.drawn.y; y <= part.drawn.Bottom(); ++y)
      for (int x = part.drawn.x; x <= part.drawn.Right(); ++x) {
        const uint8_t back = GetPixel(a.field9.Picture, x, y);
        // Fatal inside the loop, so a misplaced part is reported once and not for each of its
        // pixels.
        ASSERT_FALSE(back >= art::kSpace && back <= art::kSkyLast)
            << part.name << " " << x << "," << y;
        ASSERT_EQ(GetPixel(overlay, x, y), 0) << part.name << " " << x << "," << y;
      }
  }
}

TEST(Panel, TheKeyHintsCoverTheEmptyBubbleTray) {
  const AssetCatalogue& a = BuiltAssets();
  const Box hints = DrawnBox(DrawnOnScreen(a.fldKbrd2, 1, a.fldKbrd2.OffsetX, a.fldKbrd2.OffsetY));
  for (int i = 0; i < 7; ++i) {
    const Spot at = RescuedBubbleCorner(i);
    // Only the top ten rows of each of the seven low places have to lie within the hints.
    EXPECT_TRUE(hints.Contains({at.x, at.y, art::kRescuedBubbleSize, 10})) << i;
  }
}

TEST(Field, TheOpenSkyIsInTheStarBluesAndTheMazeAreaIsOpenSky) {
  const SpriteSheet& field = BuiltAssets().field9;
  int sky = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint8_t c = field.Picture.Row(y)[x];
      sky += c >= art::kSpace && c <= art::kSkyLast ? 1 : 0;
    }
  // More than six tenths of the screen must be sky. The multiplication has to come first, since 6
  // / 10 alone is 0 in whole numbers.
  EXPECT_GT(sky, kScreenWidth * kScreenHeight * 6 / 10);
  // Every tile's middle lies on open sky, where the game's stars drift.
  for (int column = 1; column <= 10; ++column)
    for (int row = 1; row <= 10; ++row) {
      // The pixel looked at is the exact centre of the tile, for all 100 cells of the maze.
      const Spot c = art::TileCentre(column, row);
      const uint8_t back = GetPixel(field.Picture, c.x, c.y);
      EXPECT_TRUE(back >= art::kSpace && back <= art::kSkyLast) << column << "," << row;
    }
}

// The caption strip in the pictures the window shows.
TEST(CaptionStrip, ButtonsAndNamePlateAreInsideTheirZones) {
  struct Picture {
    const char* name;
    // Not owned: the catalogue, `title`, `start` and `pause` must outlive the table.
    const Bitmap* picture;
  };
  const AssetCatalogue& a = BuiltAssets();
  SpriteSheet title, start;
  LoadBackdrop(title, testing::BuiltGameFolder() / "DATA" / "Title.bg");
  LoadBackdrop(start, testing::BuiltGameFolder() / "DATA" / "Start.bg");
  // Drawn at its own offsets to give it screen coordinates, so the same zones can be applied to it
  // as to the backdrops.
  const Bitmap pause = DrawnOnScreen(a.frUp3, 1, a.frUp3.OffsetX, a.frUp3.OffsetY);
  const Picture pictures[] = {{"Field9", &a.field9.Picture},    {"Menu_BG7", &a.menuBG7.Picture},
                              {"Menu_BA7", &a.menuBA7.Picture}, {"Title", &title.Picture},
                              {"Start", &start.Picture},        {"fr_up3", &pause}};
  for (const Picture& p : pictures) {
    ASSERT_FALSE(p.picture->Empty()) << p.name;
    // Red: the close button; yellow: the minimise button; the name's white: the plate.
    Bitmap red(kScreenWidth, kScreenHeight), yellow(kScreenWidth, kScreenHeight),
        white(kScreenWidth, kScreenHeight);
    // Only rows 0 to 30 from column 416 on are searched. Matching pixels are marked in a separate
    // picture for each colour, so that DrawnBox can box each colour by itself.
    for (int y = 0; y <= 30; ++y)
      for (int x = 416; x < kScreenWidth; ++x) {
        const uint8_t c = p.picture->Row(y)[x];
        if (c >= 80 && c <= 95) red.Row(y)[x] = 1;
        if (c >= 208 && c <= 223) yellow.Row(y)[x] = 1;
        // White counts only left of the minimise button, so that white pixels in the buttons do
        // not widen the name's box.
        if (c == 31 && x < art::kMinimiseZone.x) white.Row(y)[x] = 1;
      }
    // The box spans all the marked pixels, so a single red one outside the close zone is enough to
    // fail.
    EXPECT_TRUE(art::kCloseZone.Contains(DrawnBox(red))) << p.name;
    EXPECT_TRUE(art::kMinimiseZone.Contains(DrawnBox(yellow))) << p.name;
    EXPECT_TRUE(art::kNamePlate.Contains(DrawnBox(white))) << p.name;
    // The least widths make sure that the buttons and the name are really there; a few pixels
    // inside the zone would satisfy the checks above.
    EXPECT_GT(DrawnBox(red).width, 20) << p.name;
    EXPECT_GT(DrawnBox(yellow).width, 20) << p.name;
    EXPECT_GT(DrawnBox(white).width, 80) << p.name;
  }
}

}  // namespace
}  // namespace kv
