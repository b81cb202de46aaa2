/*
 * Drives the main menu one frame at a time and checks the highlight, the level preview and what
 * the items start. The Menu fixture opens the menu; a test then sets the selection, pointer or
 * level directly, passes keys to Frame(), and reads the outcome from the game state, the picture
 * or the recorded sound requests. A key press or pointer hit is used up by the frame that acts on
 * it, so several tests add an idle frame to show that nothing happens twice.
 */
#include "screens/menu.h"

#include "screens/front_end_fixture.h"

namespace kv {
namespace {

class Menu : public FrontEnd {
 protected:
  // ShowMenu needs the fonts and backdrops that the base constructor has made. Its sound requests
  // are thrown away, so tests see only those of their own frames.
  Menu() {
    ShowMenu(game_, machine_);
    TakeSoundRequests();
  }
  // One menu frame with these keys pressed since the last one; what it asks of the window.
  MenuRequest Frame(std::initializer_list<int> keys = {}) {
    // Keys given together are all pending in the same frame, which is how the tests check which
    // one goes first.
    for (int key : keys) game_.keys.SetKeyDown(key);
    return MenuFrame(game_, machine_);
  }
  std::vector<uint8_t> Preview() const {
    std::vector<uint8_t> pixels;
    // The preview is 214 x 134 pixels, 640 and 400 divided by three and rounded up: columns 400 to
    // 613, rows 175 to 308.
    for (int y = 175; y <= 308; ++y)
      pixels.insert(pixels.end(), Visible().Row(y) + 400, Visible().Row(y) + 614);
    return pixels;
  }
};

TEST_F(Menu, ShowMenuDrawsEveryItemInItsFontWithoutHighlight) {
  EXPECT_EQ(game_.GameState, kStateMenu);
  EXPECT_EQ(game_.NewEntryRank, 0);
  const std::pair<int, const char*> items[] = {{95, "start"},      {135, "crack level"},
                                               {175, "story"},     {215, "winners"},
                                               {255, "sound off"}, {295, "exit"}};
  for (const auto& [y, text] : items)
    EXPECT_EQ(ReadCentredText(Visible(), 320, y, static_cast<int>(strlen(text))), text);
}

TEST_F(Menu, HighlightedItemIsRaisedInTheLargeFont) {
  RecolourFont(machine_.assets.fnt6MWB, 77);
  game_.MenuSelection = kMenuStory;
  Frame();
  // A plain item starts at y 175 and the highlighted one is raised by 5, so y 171 lies above the
  // plain text and 77 there must come from the large font.
  EXPECT_EQ(GetPixel(Visible(), 320, 175 - 5 + 1), 77);
  EXPECT_EQ(ReadCentredText(Visible(), 320, 95, 5), "start");
}

struct KeyCase {
  const char* what;
  int from;
  int key;
  int to;
};

class MenuKeys : public Menu, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MenuKeys, MoveTheHighlightAndWrapAround) {
  game_.MenuSelection = GetParam().from;
  EXPECT_EQ(Frame({GetParam().key}), MenuRequest::kNone);
  // The key must be used up, or the idle frame below would move the highlight a second time.
  EXPECT_FALSE(game_.keys.AnyKeyDown());
  // An out-of-range selection is brought back before it is drawn or used.
  EXPECT_EQ(Frame(), MenuRequest::kNone);
  EXPECT_EQ(game_.MenuSelection, GetParam().to);
  EXPECT_EQ(game_.GameState, kStateMenu);
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuKeys,
                         ::testing::Values(KeyCase{"down_on_exit", 6, kKeyDown, 1},
                                           KeyCase{"up_on_start", 1, kKeyUp, 6},
                                           KeyCase{"down", 3, kKeyDown, 4},
                                           KeyCase{"up", 3, kKeyUp, 2},
                                           KeyCase{"e_highlights_exit", 2, kKeyE, 6},
                                           KeyCase{"e_before_down", 4, kKeyE, 6},
                                           KeyCase{"other_keys_do_nothing", 4, 'Q', 4}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST_F(Menu, EGoesBeforeTheOtherKeysAndNeverActivates) {
  // Exit is the telling place to start: Down would wrap to Start and Space would ask for the end
  // of the program, so either key acting would show.
  game_.MenuSelection = kMenuExit;
  EXPECT_EQ(Frame({kKeyE, kKeyDown, kKeySpace}), MenuRequest::kNone);
  EXPECT_EQ(game_.MenuSelection, kMenuExit);
  EXPECT_EQ(game_.GameState, kStateMenu);
}

struct PointerCase {
  const char* what;
  int x;
  int y;
  int selected;  // the highlight after the frame, from Start
};

class MenuPointer : public Menu, public ::testing::WithParamInterface<PointerCase> {};

// Winners stands at y 215: its band is x 101..539, y 206..239.
TEST_P(MenuPointer, SelectsInsideTheItemsBand) {
  game_.MenuSelection = kMenuStart;
  game_.MouseX = GetParam().x;
  game_.MouseY = GetParam().y;
  Frame();
  EXPECT_EQ(game_.MenuSelection, GetParam().selected);
  const bool used = GetParam().selected != kMenuStart;
  EXPECT_EQ(game_.MouseX, used ? -1 : GetParam().x);
  EXPECT_EQ(game_.MouseY, used ? -1 : GetParam().y);
}

// A band runs from 9 above the item's y to 24 below it. Story at 175 covers 166..199 and Winners
// at 215 covers 206..239, so 200 to 205 belong to neither. Exit at 295 ends at 319, which puts 320
// just outside.
INSTANTIATE_TEST_SUITE_P(Menu, MenuPointer,
                         ::testing::Values(PointerCase{"top_left", 101, 206, kMenuWinners},
                                           PointerCase{"bottom_right", 539, 239, kMenuWinners},
                                           PointerCase{"left_of_band", 100, 215, kMenuStart},
                                           PointerCase{"right_of_band", 540, 215, kMenuStart},
                                           PointerCase{"between_bands", 320, 205, kMenuStart},
                                           PointerCase{"gap_below_story", 320, 200, kMenuStart},
                                           PointerCase{"story_bottom_edge", 320, 199, kMenuStory},
                                           PointerCase{"below_exit", 320, 320, kMenuStart}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST_F(Menu, ARestingPointerLetsTheKeysMoveTheHighlight) {
  game_.MouseX = 320;
  game_.MouseY = 215;
  Frame();
  EXPECT_EQ(game_.MenuSelection, kMenuWinners);
  Frame({kKeyDown});
  // Had the pointer stayed at Winners, this idle frame would pull the highlight back from Sound.
  Frame();
  EXPECT_EQ(game_.MenuSelection, kMenuSound);
}

class CrackLevel : public Menu {
 protected:
  CrackLevel() { game_.MenuSelection = kMenuCrackLevel; }
};

// The level goes from 1 to 11 and back to 1, stays there through two idle frames, then goes to 2
// and, with both arrows pressed, to 1 again. A step also sets FrameTicks back to 0.
TEST_F(CrackLevel, LeftAndRightWrapAndStepOncePerKeyEvent) {
  game_.ChosenLevel = 1;
  game_.FrameTicks = 40;
  Frame({kKeyLeft});
  EXPECT_EQ(game_.ChosenLevel, 11);
  EXPECT_EQ(game_.FrameTicks, 0);
  Frame({kKeyRight});
  EXPECT_EQ(game_.ChosenLevel, 1);
  Frame();  // the arrow is still held, but no new key event came
  Frame();
  EXPECT_EQ(game_.ChosenLevel, 1);
  Frame({kKeyRight});  // a repeat
  EXPECT_EQ(game_.ChosenLevel, 2);
  Frame({kKeyLeft, kKeyRight});  // Left wins
  EXPECT_EQ(game_.ChosenLevel, 1);
}

// A level above the range becomes 1 and one below it becomes 11, however far out it is. Stepping
// past an end gives the same result: 11 goes on to 1, and 1 goes back to 11.
TEST_F(CrackLevel, AStoredLevelOutOfRangeIsCorrectedWhenHighlighted) {
  game_.ChosenLevel = 42;
  Frame();
  EXPECT_EQ(game_.ChosenLevel, 1);
  game_.ChosenLevel = -7;
  Frame();
  EXPECT_EQ(game_.ChosenLevel, 11);
}

TEST_F(CrackLevel, NumberStandsTwentyPixelsRightOfTheText) {
  game_.ChosenLevel = 10;
  Frame();
  // "Crack Level" centred on 320 at y 130 ends at 238 + 11 x 15.
  const int right = 320 - 11 * 15 / 2 + 11 * 15;
  // Here right is 238 + 165 = 403, so the number starts at 423. The item's own y is 135, raised to
  // 130 by the highlight.
  EXPECT_EQ(ReadText(Visible(), right + 20, 130, 2), "10");
}

TEST_F(CrackLevel, PreviewIsEveryThirdPixelOfTheLevelDrawnFullSize) {
  game_.ChosenLevel = 3;
  Frame();
  // Drawing the preview sets up the level in the game's own progress and grid, as a homework game.
  EXPECT_TRUE(game_.progress.Homework);
  EXPECT_EQ(game_.progress.Level, 3);
  const Bitmap& full = OffScreen();
  EXPECT_EQ(GetPixel(full, 600, 390), kFieldColour);
  const std::string name = Lower(game_.grid.LevelName);
  EXPECT_EQ(ReadText(full, 20, 20, static_cast<int>(name.size())), name);
  for (int sy = 0; sy < 400; sy += 3)
    for (int sx = 0; sx < 640; sx += 3)
      ASSERT_EQ(GetPixel(Visible(), 400 + sx / 3, 175 + sy / 3), GetPixel(full, sx, sy))
          << sx << "," << sy;
  // Nothing outside the preview's 214 x 134 pixels comes from the level.
  EXPECT_EQ(GetPixel(Visible(), 614, 200), kMenuColour);
  EXPECT_EQ(GetPixel(Visible(), 500, 309), kMenuColour);
}

TEST_F(CrackLevel, PreviewChangesAtOnceWithTheNumber) {
  game_.ChosenLevel = 1;
  Frame();
  const std::vector<uint8_t> first = Preview();
  const std::string firstName = game_.grid.LevelName;
  Frame({kKeyRight});
  EXPECT_EQ(game_.progress.Level, 2);
  EXPECT_NE(game_.grid.LevelName, firstName);
  EXPECT_NE(Preview(), first);
}

// Browsing leaves progress at level 7 with Homework set. Up moves to Start, and starting must
// reset both, while ChosenLevel keeps the browsed 7.
TEST_F(CrackLevel, StartAfterBrowsingGivesAnOrdinaryGame) {
  game_.ChosenLevel = 6;
  Frame({kKeyRight});
  Frame({kKeyUp});
  Frame({kKeySpace});
  EXPECT_EQ(game_.GameState, kStateLevelIntro);
  EXPECT_EQ(game_.progress.Level, 1);
  EXPECT_EQ(game_.progress.Lives, 5);
  EXPECT_EQ(game_.progress.Score, 0);
  EXPECT_FALSE(game_.progress.Homework);
  EXPECT_EQ(game_.ChosenLevel, 7);
}

TEST_F(CrackLevel, CrackLevelStartsAHomeworkGameOnTheChosenLevel) {
  game_.ChosenLevel = 4;
  Frame();
  Frame({kKeyEnter});
  EXPECT_EQ(game_.GameState, kStateLevelIntro);
  EXPECT_EQ(game_.progress.Level, 4);
  EXPECT_TRUE(game_.progress.Homework);
  EXPECT_EQ(game_.progress.Lives, 5);
  EXPECT_EQ(game_.progress.Score, 0);
}

TEST_F(Menu, SoundSwitchSavesTheFileEachTimeAndRelabels) {
  ASSERT_EQ(game_.SoundEnabled, 0);
  game_.MenuSelection = kMenuSound;
  Frame({kKeySpace});
  EXPECT_EQ(game_.SoundEnabled, 1);
  // The switch is byte 460 of the file, which is read afresh after each change; at() fails the
  // test if the file is missing or shorter.
  EXPECT_EQ(FileBytes().at(460), 1);
  EXPECT_TRUE(Requested(TakeSoundRequests(), "PlayLooped", 20));
  Frame();
  EXPECT_EQ(ReadCentredText(Visible(), 320, 250, 8), "sound on");

  Frame({kKeyEnter});
  EXPECT_EQ(game_.SoundEnabled, 0);
  EXPECT_EQ(FileBytes().at(460), 0);
  EXPECT_TRUE(Requested(TakeSoundRequests(), "StopSound", -1));
  Frame();
  EXPECT_EQ(ReadCentredText(Visible(), 320, 250, 9), "sound off");
}

TEST_F(Menu, StoryAndWinnersOpenTheirPages) {
  game_.MenuSelection = kMenuStory;
  Frame({kKeySpace});
  EXPECT_EQ(game_.GameState, kStateStory);
  ShowMenu(game_, machine_);
  EXPECT_EQ(game_.MenuSelection, kMenuStory);  // the menu reopens where it was left
  game_.MenuSelection = kMenuWinners;
  Frame({kKeySpace});
  EXPECT_EQ(game_.GameState, kStateBestPlayers);
}

// The menu only asks: the window saves the table and ends the program (front_end_flow_test).
TEST_F(Menu, ExitAsksTheWindowToEndTheProgram) {
  game_.MenuSelection = kMenuExit;
  // Taken before the exit, so that a save made by the menu itself would show as a difference.
  const std::vector<uint8_t> before = FileBytes();
  EXPECT_EQ(Frame({kKeySpace}), MenuRequest::kEndProgram);
  EXPECT_FALSE(host_.Terminated());
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(game_.GameState, kStateMenu);
}

}  // namespace
}  // namespace kv
