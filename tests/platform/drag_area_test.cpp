#include <gtest/gtest.h>

#include "platform/window_events.h"

namespace kv {
namespace {

// A press on either caption button presses it and never starts a drag: no point of the buttons
// is in the drag area. The plate reaches right up to the minimise button, so that no strip
// between them is dead to both.
TEST(DragArea, TheCaptionButtonsNeverDragTheWindow) {
  for (const ScreenZone& button : {kMinimiseZone, kCloseZone})
    for (int y = button.y; y < button.y + button.height; ++y)
      for (int x = button.x; x < button.x + button.width; ++x)
        EXPECT_FALSE(InDragArea(x, y)) << x << "," << y;
  EXPECT_TRUE(InDragArea(kMinimiseZone.x - 1, kMinimiseZone.y));
  EXPECT_TRUE(InDragArea(kMinimiseZone.x - 1, kMinimiseZone.y + kMinimiseZone.height - 1));
}

}  // namespace
}  // namespace kv
