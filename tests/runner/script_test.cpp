/*
 * Checks the text form of a run script in both directions: text is parsed into events and an
 * optional seed, and formatted events, seeds and key names are read back to the values they came
 * from. Script text goes through the local Parse helper, while key names are also tried directly.
 * The limits are tested from both sides, with the largest accepted value in one test and the first
 * refused one in the table of bad lines. Error messages are compared whole, so rewording one in
 * the parser means changing it here too. The tests share no state and can run in any order.
 */
#include "shell/record/script.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

#include "base/key_table.h"

namespace kv {
namespace {

// The error is returned unchecked because the bad-line tests compare it. A test that expects a
// good script has to assert an empty error itself before it reads the events.
ParsedScript Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseScript(in);
}

TEST(RunnerScript, EventsWithTheirArguments) {
  const ParsedScript script = Parse(
      "# a comment line\n"
      "0 press Space   # trailing comment\n"
      "\n"
      "3 down left\n"
      "3 up 37\n"
      "5 click 620 10\n"
      "7 shot out.png\n"
      "9 focuslost\n");
  ASSERT_EQ(script.error, "");
  // This has to be an ASSERT: going on with fewer events would index past the end of the vector.
  ASSERT_EQ(script.events.size(), 6u);
  EXPECT_EQ(script.events[0].kind, ScriptEvent::Kind::kPress);
  EXPECT_EQ(script.events[0].key, 32);
  EXPECT_EQ(script.events[1].frame, 3);
  // "down left" and "up 37" must both come to 37, so a key can be given by name in any letter case
  // or by its code.
  EXPECT_EQ(script.events[1].key, 37);
  EXPECT_EQ(script.events[2].key, 37);
  EXPECT_EQ(script.events[3].x, 620);
  EXPECT_EQ(script.events[3].y, 10);
  EXPECT_EQ(script.events[4].file, "out.png");
  EXPECT_EQ(script.events[5].kind, ScriptEvent::Kind::kFocusLost);
  EXPECT_EQ(script.events[5].line, 8);
}

TEST(RunnerScript, TheLargestFrameIsAccepted) {
  const ParsedScript script = Parse("1000000000 press Space\n");
  ASSERT_EQ(script.error, "");
  EXPECT_EQ(script.events.at(0).frame, kMaxScriptFrame);
}

// Both limits are inclusive on either axis and either sign; 100001 and -100001 are refused in the
// table of bad lines.
TEST(RunnerScript, PointsUpToTheirLimitsAreKept) {
  const ParsedScript script = Parse("0 move 100000 -100000\n1 mousedown -100000 100000\n");
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.events.size(), 2u);
  EXPECT_EQ(script.events[0].x, 100000);
  EXPECT_EQ(script.events[0].y, -100000);
  EXPECT_EQ(script.events[1].kind, ScriptEvent::Kind::kMouseDown);
  EXPECT_EQ(script.events[1].x, -100000);
  EXPECT_EQ(script.events[1].y, 100000);
}

// A name of any length from a script is quoted in at most 80 characters.
TEST(RunnerScript, ALongBadNameIsCutInTheError) {
  const std::string longName(100000, 'q');
  const std::string shown = "'" + std::string(80, 'q') + "...'";
  EXPECT_EQ(Parse("0 press " + longName + "\n").error, "line 1: unknown key " + shown);
  EXPECT_EQ(Parse("0 " + longName + "\n").error, "line 1: unknown event " + shown);
  // A name of exactly 80 characters is quoted whole, without the dots, so cutting starts with the
  // 81st.
  const std::string exactly80(80, 'k');
  EXPECT_EQ(Parse("0 press " + exactly80 + "\n").error, "line 1: unknown key '" + exactly80 + "'");
}

// A lone digit means the character key, so "9" gives 57 and not code 9, while "255" is read as a
// code. 0 is the answer for no key: 256 is past the last code, and negative, unlisted and empty
// names get it too.
TEST(RunnerScript, KeyNames) {
  const struct {
    const char* name;
    int code;
  } cases[] = {{"Left", 37},  {"RIGHT", 39},    {"up", 38},     {"Down", 40}, {"Space", 32},
               {"Enter", 13}, {"Backspace", 8}, {"Escape", 27}, {"a", 65},    {"Z", 90},
               {"0", 48},     {"9", 57},        {"255", 255},   {"1", 49},    {"256", 0},
               {"-3", 0},     {"F1", 0},        {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(ParseKeyName(c.name), c.code) << c.name;
}

TEST(RunnerScript, ABadLineStopsWithItsNumber) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"0 press Space\n1 jump\n", "line 2: unknown event 'jump'"},
      {"x press Space\n", "line 1: the frame must be a whole number from 0 to 1000000000"},
      {"-1 press Space\n", "line 1: the frame must be a whole number from 0 to 1000000000"},
      // Counting one period past the last event must never overflow.
      {"0 press Space\n9223372036854775807 press Space\n",
       "line 2: the frame must be a whole number from 0 to 1000000000"},
      {"1000000001 press Space\n", "line 1: the frame must be a whole number from 0 to 1000000000"},
      {"0 PRESS Space\n0 Click 10\n", "line 2: wrong number of arguments for click"},
      {"5 press Space\n4 press Space\n", "line 2: frames must not go backwards"},
      {"0 press Hyper\n", "line 1: unknown key 'Hyper'"},
      {"0 click 10\n", "line 1: wrong number of arguments for click"},
      {"0 move 1 y\n", "line 1: a point needs two whole numbers"},
      // A point far off the window must not wrap when it is narrowed to an int.
      {"0 move 100001 0\n", "line 1: a point needs two whole numbers"},
      {"0 click 0 -100001\n", "line 1: a point needs two whole numbers"},
      {"0 rightclick 4294967306 0\n", "line 1: a point needs two whole numbers"},
      {"0\n", "line 1: an event is missing"},
      {"0 close now\n", "line 1: wrong number of arguments for close"},
      {"0 shotnext 0 a.png\n", "line 1: shotnext needs a picture number from 1 on"},
      {"0 shotnext a.png\n", "line 1: wrong number of arguments for shotnext"},
      {"seed\n", "line 1: seed takes a whole number from 0 to 4294967295"},
      {"seed 4294967296\n", "line 1: seed takes a whole number from 0 to 4294967295"},
      {"seed -1\n", "line 1: seed takes a whole number from 0 to 4294967295"},
      {"seed 1 2\n", "line 1: seed takes a whole number from 0 to 4294967295"},
      {"seed 1\nseed 1\n", "line 2: one seed, before the first event"},
      {"0 press Space\nseed 1\n", "line 2: one seed, before the first event"},
  };
  // One of the refused points, 4294967306, is 2^32 + 10, so cut to 32 bits it would pass as 10.
  for (const auto& c : cases) {
    const ParsedScript script = Parse(c.text);
    EXPECT_EQ(script.error, c.error) << c.text;
    // A failed parse hands back nothing, even when earlier lines were good: "0 press Space" before
    // the unknown "jump" leaves no event, and the first of two seed lines is dropped with the
    // second.
    EXPECT_TRUE(script.events.empty());
    EXPECT_FALSE(script.seed);
  }
}

TEST(RunnerScript, TheSeedLineNamesTheClockSeed) {
  // Without a seed line the seed stays empty, which differs from a seed of 0.
  EXPECT_FALSE(Parse("0 press Space\n").seed);
  const ParsedScript script = Parse("# recorded\nSEED 4294967295\n0 press Space\n");
  ASSERT_EQ(script.error, "");
  EXPECT_EQ(script.seed, 4294967295u);
  EXPECT_EQ(script.events.size(), 1u);
  // An empty optional never equals 0u, so this fails if a written seed of 0 is read back as no
  // seed.
  EXPECT_EQ(Parse(FormatScriptSeed(0)).seed, 0u);
}

// Every key code has a name that reads back as that code, including the codes below 10 that a
// lone digit would name otherwise.
TEST(RunnerScript, EveryKeyCodeHasANameThatReadsBack) {
  // The loop starts at 1 because ParseKeyName returns 0 for a name it does not know.
  for (int code = 1; code <= 255; ++code) EXPECT_EQ(ParseKeyName(KeyName(code)), code) << code;
  EXPECT_EQ(KeyName(kKeyLeft), "Left");
  EXPECT_EQ(KeyName('Q'), "Q");
  EXPECT_EQ(KeyName('7'), "7");
  // The leading zero keeps code 9 apart from the digit key, since "9" alone reads back as 57.
  EXPECT_EQ(KeyName(9), "09");
  EXPECT_EQ(KeyName(112), "112");
}

// What a recording writes, the runner reads back as the same event, for every kind of event.
TEST(RunnerScript, AFormattedEventReadsBackAsItself) {
  using Kind = ScriptEvent::Kind;
  // The event's line is not set here, because the parser assigns it from the position in the text.
  const auto event = [](int64_t frame, Kind kind, int key, int x, int y, int64_t count,
                        const char* file) {
    ScriptEvent e;
    e.frame = frame;
    e.kind = kind;
    e.key = key;
    e.x = x;
    e.y = y;
    e.count = count;
    e.file = file;
    return e;
  };
  // Frames must not decrease down this table, since all entries become one script and the parser
  // refuses a frame that goes backwards. The entry at kMaxScriptFrame therefore has to stay last.
  const ScriptEvent cases[] = {
      event(0, Kind::kDown, kKeyLeft, 0, 0, 0, ""),
      event(1, Kind::kUp, 9, 0, 0, 0, ""),
      event(2, Kind::kRepeat, 'X', 0, 0, 0, ""),
      event(3, Kind::kPress, '5', 0, 0, 0, ""),
      event(4, Kind::kMove, 0, -7, 399, 0, ""),
      event(5, Kind::kMouseDown, 0, 639, 0, 0, ""),
      event(6, Kind::kMouseUp, 0, 612, 3, 0, ""),
      event(7, Kind::kClick, 0, 10, 20, 0, ""),
      event(8, Kind::kRightClick, 0, 30, 40, 0, ""),
      event(9, Kind::kFocusLost, 0, 0, 0, 0, ""),
      event(10, Kind::kFocusGained, 0, 0, 0, 0, ""),
      event(11, Kind::kMinimised, 0, 0, 0, 0, ""),
      event(12, Kind::kRestored, 0, 0, 0, 0, ""),
      event(13, Kind::kClose, 0, 0, 0, 0, ""),
      event(14, Kind::kShot, 0, 0, 0, 0, "a.png"),
      event(15, Kind::kShotNext, 0, 0, 0, 3, "b.png"),
      event(kMaxScriptFrame, Kind::kState, 0, 0, 0, 0, "c.json"),
  };
  std::string text;
  // FormatScriptEvent's text needs the newline added here to keep each event on its own line.
  for (const ScriptEvent& c : cases) text += FormatScriptEvent(c) + "\n";
  const ParsedScript script = Parse(text);
  ASSERT_EQ(script.error, "") << text;
  ASSERT_EQ(script.events.size(), std::size(cases)) << text;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const ScriptEvent& read = script.events[i];
    const ScriptEvent& written = cases[i];
    // Fields that a kind does not use are compared as well, so a move must read back with key 0,
    // count 0 and an empty file name.
    EXPECT_EQ(read.frame, written.frame) << i;
    EXPECT_EQ(read.kind, written.kind) << i;
    EXPECT_EQ(read.key, written.key) << i;
    EXPECT_EQ(read.x, written.x) << i;
    EXPECT_EQ(read.y, written.y) << i;
    EXPECT_EQ(read.count, written.count) << i;
    EXPECT_EQ(read.file, written.file) << i;
  }
}

}  // namespace
}  // namespace kv
