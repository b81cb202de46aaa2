/*
 * Tests whether a result earns a place, and then the typing, confirming and filing of the name.
 * Enter() sets the checkpoint score and level and opens the page, which copies them into slot 10
 * of the table. The name is edited there in place, one Type() call a frame, until the Enter key or
 * a pad's Start files the entry at its rank and opens the best players page.
 */
#include "screens/name_entry.h"

#include "persist/best_players_file.h"
#include "screens/front_end_fixture.h"

namespace kv {
namespace {

struct QualifyCase {
  const char* what;
  int64_t checkpointScore;
  bool homework;
  bool qualifies;
};

class Qualifying : public FrontEnd, public ::testing::WithParamInterface<QualifyCase> {};

// The default table's ninth score is 20000 and its tenth 10000.
TEST_P(Qualifying, BeatsTheNinthPlaceOutsideHomework) {
  ASSERT_EQ(game_.bestPlayers.Slot(9).Score, 20000);
  // The checkpoint score decides, not the running Score.
  game_.progress.CheckpointScore = GetParam().checkpointScore;
  game_.progress.Homework = GetParam().homework;
  EXPECT_EQ(ResultQualifies(game_), GetParam().qualifies);
}

// A tie does not qualify, and neither does 15000, although it beats slot 10, because that slot
// holds the entry being typed. The largest 64-bit score checks that the comparison does not
// overflow.
INSTANTIATE_TEST_SUITE_P(NameEntry, Qualifying,
                         ::testing::Values(QualifyCase{"equal_to_ninth", 20000, false, false},
                                           QualifyCase{"one_more", 20001, false, true},
                                           QualifyCase{"between_tenth_and_ninth", 15000, false,
                                                       false},
                                           QualifyCase{"homework_never", 5000000, true, false},
                                           QualifyCase{"huge", INT64_MAX, false, true}),
                         [](const auto& test) { return std::string(test.param.what); });

class NameEntry : public FrontEnd {
 protected:
  void Enter(int64_t score, int64_t level) {
    game_.progress.CheckpointScore = score;
    game_.progress.CheckpointLevel = level;
    ShowNameEntry(game_, machine_);
  }
  // A reference into the table, so a test can set the offered name before Enter() and read the
  // typed one afterwards.
  std::string& Name() { return game_.bestPlayers.Slot(10).Name; }
  // One frame with these keys down.
  void Type(std::initializer_list<int> keys) {
    for (int key : keys) game_.keys.SetKeyDown(key);
    NameEntryFrame(game_, machine_);
  }
};

TEST_F(NameEntry, ShowsTheResultAndOffersTheLastName) {
  Name() = "Kim";
  // A key already down when the page opens is dropped, so Kim does not become KimX.
  game_.keys.SetKeyDown('X');
  Enter(123456, 12);
  EXPECT_EQ(game_.GameState, kStateNameEntry);
  EXPECT_FALSE(game_.keys.AnyKeyDown());
  EXPECT_EQ(game_.bestPlayers.Slot(10).Score, 123456);
  EXPECT_EQ(game_.bestPlayers.Slot(10).Level, 12);
  EXPECT_EQ(Name(), "Kim");
  EXPECT_TRUE(Requested(TakeSoundRequests(), "PlayEffect", 19));
  EXPECT_EQ(ReadText(Visible(), 125, 40, 10), "the winner");
  const std::string result = "level 12 with 123456 points";
  EXPECT_EQ(ReadCentredText(Visible(), 320, 160, static_cast<int>(result.size())), result);
  EXPECT_EQ(ReadCentredText(Visible(), 320, 210, 3), "kim");
  EXPECT_EQ(GetPixel(Visible(), 120, 200), 7);  // the input box
  EXPECT_EQ(GetPixel(Visible(), 519, 240), 7);
}

struct TypingCase {
  const char* what;
  const char* before;
  std::vector<int> keys;  // pressed one after another, a frame each
  const char* after;
};

class Typing : public NameEntry, public ::testing::WithParamInterface<TypingCase> {};

// A frame takes one press, so the keys act in the order typed.
TEST_P(Typing, AppliesTheKeysInTheOrderTyped) {
  Name() = GetParam().before;
  Enter(50000, 3);
  for (int key : GetParam().keys) Type({key});
  EXPECT_EQ(Name(), GetParam().after);
  EXPECT_FALSE(game_.keys.AnyKeyDown());
  EXPECT_EQ(game_.GameState, kStateNameEntry);
}

// In the first pad case three Ups bring A, B and C, and button A accepts C. Down gives B, which
// Right and then button A accept, making CBB; two Downs reach the space, which button A adds and
// button B erases. In the second case the first Down brings A, the next the space, and once that
// is accepted Down gives 9. A name of 15 characters takes no more from the keyboard or the pad.
INSTANTIATE_TEST_SUITE_P(
    NameEntry, Typing,
    ::testing::Values(TypingCase{"letters_as_typed", "", {'B', 'A'}, "BA"},
                      TypingCase{"space_digit_letter", "x", {kKeySpace, '7', 'Q'}, "x 7Q"},
                      TypingCase{"backspace_then_a_letter", "ab", {kKeyBackspace, 'C'}, "aC"},
                      TypingCase{"backspace_on_empty", "", {kKeyBackspace}, ""},
                      TypingCase{"backspace", "Jo", {kKeyBackspace}, "J"},
                      TypingCase{"sixteenth_refused", "ABCDEFGHIJKLMNO", {'P'}, "ABCDEFGHIJKLMNO"},
                      TypingCase{
                          "fifteenth_taken", "ABCDEFGHIJKLMN", {'Y', 'Z'}, "ABCDEFGHIJKLMNY"},
                      TypingCase{"keypad_and_others_ignored", "a", {96, 105, 186, kKeyPadX}, "a"},
                      // A gamepad (or the arrows): Up and Down choose a character, A or Right
                      // accepts it and goes on from it, B or Left erases.
                      TypingCase{"pad_chooses_accepts_erases",
                                 "",
                                 {kKeyUp, kKeyUp, kKeyUp, kKeyPadA, kKeyDown, kKeyRight, kKeyPadA,
                                  kKeyDown, kKeyDown, kKeyPadA, kKeyPadB},
                                 "CBB"},
                      TypingCase{"pad_steps_round_to_space_and_digits",
                                 "",
                                 {kKeyDown, kKeyDown, kKeyPadA, kKeyDown, kKeyPadA},
                                 " 9"},
                      TypingCase{"pad_accepts_the_last_letter_only",
                                 "ABCDEFGHIJKLMNO",
                                 {kKeyUp, kKeyPadA},
                                 "ABCDEFGHIJKLMNO"}),
    [](const auto& test) { return std::string(test.param.what); });

// Start confirms the name, as Enter does; the character still being chosen is not part of it.
TEST_F(NameEntry, APadsStartConfirmsTheName) {
  Name() = "";
  Enter(50000, 3);
  // Up brings A and the button accepts it; the second Up brings B, which is still open when Start
  // is pressed.
  for (int key : {kKeyUp, kKeyPadA, kKeyUp}) Type({key});
  Type({kKeyPadStart});
  EXPECT_EQ(game_.GameState, kStateBestPlayers);
  EXPECT_EQ(game_.bestPlayers.Slot(game_.NewEntryRank).Name, "A");
}

TEST_F(NameEntry, CursorBlinksAfterTheName) {
  Name() = "ab";
  Enter(50000, 3);
  // Two characters of 15 pixels centred on 320 run from 305 to 334, so the cursor starts at 335.
  const int cursorX = 320 - 2 * 15 / 2 + 2 * 15;
  game_.LevelTicks = 2;
  NameEntryFrame(game_, machine_);
  EXPECT_EQ(GetPixel(Visible(), cursorX, 205), 7);
  EXPECT_EQ(GetPixel(Visible(), cursorX + 2, 234), 7);
  // Ticks 2 and 3 fall in opposite phases of the blink; the test sets them itself instead of
  // letting time pass.
  game_.LevelTicks = 3;
  NameEntryFrame(game_, machine_);
  EXPECT_NE(GetPixel(Visible(), cursorX, 205), 7);
}

TEST_F(NameEntry, EnterFilesTheResultSavesAndShowsTheTable) {
  Enter(25000, 4);
  Type({'A', 'L'});
  Type({kKeyEnter});
  EXPECT_EQ(game_.GameState, kStateBestPlayers);
  EXPECT_EQ(game_.NewEntryRank, 9);  // above 20000, below 30000
  EXPECT_EQ(game_.bestPlayers.Slot(9).Score, 25000);
  EXPECT_EQ(game_.bestPlayers.Slot(9).Name, "AL");
  // The old ninth score, 20000, moves down to slot 10, but the name there stays AL, ready to be
  // offered next time.
  EXPECT_EQ(game_.bestPlayers.Slot(10).Name, "AL");
  EXPECT_EQ(game_.bestPlayers.Slot(10).Score, 20000);
  // Saved: a fresh load finds the entry, in lower case.
  PlayState again;
  // A second game with its own table reads the same folder, so the entry it finds must have come
  // from the file.
  Machinery againMachine;
  againMachine.GameFolder = folder_.Path();
  againMachine.Saves = folder_.Path();
  AttachHost(againMachine, &host_);
  LoadBestPlayers(again, againMachine);
  EXPECT_EQ(again.bestPlayers.Slot(9).Name, "al");
  EXPECT_EQ(again.bestPlayers.Slot(9).Level, 4);
}

// An empty name is neither refused nor replaced, and 1000000 beats the whole default table, so the
// entry stands first.
TEST_F(NameEntry, AnEmptyNameIsFiled) {
  Name() = "";
  Enter(1000000, 6);
  Type({kKeyEnter});
  EXPECT_EQ(game_.NewEntryRank, 1);
  EXPECT_EQ(game_.bestPlayers.Slot(1).Name, "");
  EXPECT_EQ(game_.bestPlayers.Slot(1).Score, 1000000);
}

}  // namespace
}  // namespace kv
