#include <gtest/gtest.h>

#include "editor/editor_layout.h"

namespace kv {
namespace {

// Every point of a cell's top face finds that cell: its middle, and points just inside each of
// its four corners; points just outside the maze find none.
TEST(EditorLayout, CellAtFindsTheFaceUnderThePoint) {
  for (int column = 1; column <= kGridSize; ++column)
    for (int row = 1; row <= kGridSize; ++row) {
      const ScreenSpot corner = TileCorner(column, row);
      const int midX = corner.x + kTileFaceWidth / 2, midY = corner.y + kTileFaceHeight / 2;
      const EditorCell cell{column, row};
      EXPECT_EQ(CellAt(midX, midY), cell);
      EXPECT_EQ(CellAt(midX - 28, midY), cell);
      EXPECT_EQ(CellAt(midX + 28, midY), cell);
      EXPECT_EQ(CellAt(midX, midY - 13), cell);
      EXPECT_EQ(CellAt(midX, midY + 13), cell);
    }
  const ScreenSpot left = TileCorner(1, 1);
  EXPECT_FALSE(CellAt(left.x + 4, left.y + 2));  // the upper left of the leftmost face
  EXPECT_FALSE(CellAt(320, 20));                 // above the maze
}

// The palette's zones lie apart from each other and from every cell's middle.
TEST(EditorLayout, PaletteZonesOverlapNothing) {
  for (int index = 0; index < kEditorPaletteSize; ++index) {
    const ScreenZone zone = PaletteZone(index);
    EXPECT_EQ(PaletteAt(zone.x, zone.y), index);
    EXPECT_EQ(PaletteAt(zone.x + zone.width - 1, zone.y + zone.height - 1), index);
    for (int column = 1; column <= kGridSize; ++column)
      for (int row = 1; row <= kGridSize; ++row) {
        const ScreenSpot corner = TileCorner(column, row);
        EXPECT_FALSE(zone.Contains(corner.x + kTileFaceWidth / 2, corner.y + kTileFaceHeight / 2))
            << index << " " << column << " " << row;
      }
  }
}

}  // namespace
}  // namespace kv
