/*
 * Draws the story screen once and reads its text back from the visible picture, so wording and
 * position are checked together.
 */
#include "screens/story.h"

#include "screens/front_end_fixture.h"

namespace kv {
namespace {

using Story = FrontEnd;

TEST_F(Story, ShowsTheTitleAndTheTwelveLinesAsWritten) {
  // Space is down on entry so that the later check shows ShowStory emptying the key table; with no
  // key set it would pass by itself.
  game_.keys.SetKeyDown(kKeySpace);
  ShowStory(game_, machine_);
  EXPECT_EQ(game_.GameState, kStateStory);
  EXPECT_FALSE(game_.keys.AnyKeyDown());
  // The test font reads letters back in lower case.
  const char* const lines[] = {
      " here  we  are  back  to  bubbles world.",
      "this  time  they  wanted  to  explore  a",
      "strange maze in the space. but something",
      "went wrong and they got lost in the maze",
      " help  to our brave capitan john to save",
      "his friends.",
      " you can show to john the  right way  by",
      "pressing arrow buttons.to play with your",
      "left hand use d,x,z and c buttons.",
      " there  are  99  levels to pass and nine",
      "bubbles to save.",
      " good luck...",
  };
  for (int line = 0; line < 12; ++line) {
    const std::string expected = lines[line];
    // A character takes 15 pixels: "his friends." at y 200 has 12, so its cells end at x 200 and
    // the blank pixel is probed at (201, 201).
    const int y = 100 + 20 * line;
    EXPECT_EQ(ReadText(Visible(), 20, y, static_cast<int>(expected.size())), expected) << line;
    // Nothing after the line's end.
    EXPECT_EQ(GetPixel(Visible(), 20 + static_cast<int>(expected.size()) * 15 + 1, y + 1),
              kPageColour)
        << line;
  }
  EXPECT_EQ(ReadText(Visible(), 125, 40, 7), "korvane");
}

}  // namespace
}  // namespace kv
