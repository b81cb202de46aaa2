#include <gtest/gtest.h>

#include "platform/window_events.h"

namespace kv {
namespace {

// A press on either caption button presses it and never starts a drag: no point of the buttons
// is in the drag area, while the name plate beside them drags.
TEST(DragArea, TheCaptionButtonsNeverDragTheWindow) {
  for (const ScreenZone& button : {kMinimiseZone, kCloseZone})
    for (int y = button.y; y < button.y + button.height; ++y)
      for (int x = button.x; x < button.x + button.width; ++x)
        EXPECT_FALSE(InDragArea(x, y)) << x << "," << y;
  EXPECT_TRUE(InDragArea(kDragPlate.x + kDragPlate.width / 2, kDragPlate.y));
  EXPECT_TRUE(
      InDragArea(kDragPlate.x + kDragPlate.width / 2, kDragPlate.y + kDragPlate.height - 1));
}

}  // namespace
}  // namespace kv
