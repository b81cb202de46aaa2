/*
 * Checks the text form of a level pack from both sides: the writer's text must read back as the
 * same levels, and bad text must be refused with a line, a column and a message. A reading holds
 * either a pack or an error, so tests check for the pack before they open it. The good text is put
 * together from a header, a level head and ten rows, and many bad cases swap just one of these.
 * The last tests follow a pack that has been read into its hash and into the game.
 */
#include "game/level_pack.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/cell_codes.h"
#include "game/level_pack_hash.h"
#include "game/level_pack_reader.h"
#include "game/level_pack_writer.h"
#include "game/levels.h"
#include "game/play_state.h"
#include "support/file_text.h"

namespace kv {
namespace {

// The reader is handed a view of the text's own bytes with their length, so a zero byte would not
// cut the text short.
LevelPackReading Read(const std::string& text) {
  return ReadLevelPack({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// A pack of one small level, whose lines the bad cases below change one at a time.
const std::string kHeader = "korvane2-levels 1\ntitle Small\nauthor Me\n";
const std::string kLevelHead = "level First steps\nstyle 2\ntime 45\n";
// A cell is two characters, floor then item, with one space between cells and a '|' at both ends.
// Cell n has its floor in column 3n - 1 and its item in column 3n, so the floor of cell 2 is in
// column 5 and the closing '|' in column 31. A '.' is a hole as a floor and nothing as an item.
const std::string kRow = "|.. #. #. ^. =. @. ?. *. :. -.|\n";
const std::string kStartRow = "|#s _. +k Ec #h #b #t #g .. ..|\n";

std::string Rows(int before, const std::string& row = kStartRow) {
  std::string text;
  for (int i = 0; i < before; ++i) text += kRow;
  text += row;
  for (int i = before + 1; i < 10; ++i) text += kRow;
  return text;
}

// This has to stay below the strings it joins: they are set up in the order they are defined, and
// one defined later would still be empty here.
const std::string kGood = kHeader + kLevelHead + Rows(3);

TEST(LevelPack, TheBuiltInLevelsRoundTripThroughTheirText) {
  const std::string text = WriteLevelPack(BuiltInLevels());
  const LevelPackReading reading = Read(text);
  ASSERT_TRUE(reading.pack) << DescribeLevelPackError(reading.error);
  EXPECT_EQ(*reading.pack, BuiltInLevels());
  EXPECT_EQ(reading.pack->Levels.size(), 11u);
}

// The file must match the writer's text byte for byte, so a change to the built-in levels or to
// the writer's layout means writing the file again.
TEST(LevelPack, TheCommittedPackOfTheBuiltInLevelsIsTheTable) {
  EXPECT_EQ(testing::ReadAll(std::string(KV_LEVELS_DIR) + "/korvane2.kvl"),
            WriteLevelPack(BuiltInLevels()));
}

TEST(LevelPack, ReadsEveryFloorAndItemAndTheLevelsFacts) {
  const LevelPackReading reading = Read(kGood);
  ASSERT_TRUE(reading.pack) << DescribeLevelPackError(reading.error);
  const LevelPack& pack = *reading.pack;
  EXPECT_EQ(pack.Title, "Small");
  EXPECT_EQ(pack.Author, "Me");
  ASSERT_EQ(pack.Levels.size(), 1u);
  const PackLevel& level = pack.Levels[0];
  EXPECT_EQ(level.LevelName, "First steps");
  EXPECT_EQ(level.FloorStyle, 2);
  EXPECT_EQ(level.TimeLimit, 45);
  // Row 1 is a plain row and shows ten floors without items; row 4 is the start row and shows the
  // remaining floors and the items. The layers count columns from 1 and these arrays from 0.
  const int32_t floors[10] = {kHole,    kPlainFloor, kPlainFloor, kJumpPad,        kRaft,
                              kRotator, kChanger,    kTeleporter, kCrumblingFloor, kDarkFloor};
  for (int column = 1; column <= 10; ++column) {
    EXPECT_EQ(level.FloorLayer.At(column, 1), floors[column - 1]) << column;
    EXPECT_EQ(level.ItemLayer.At(column, 1), kNoItem) << column;
  }
  const int32_t floors4[10] = {kPlainFloor, kKeyGap,     kKeyBridge,  kExit, kPlainFloor,
                               kPlainFloor, kPlainFloor, kPlainFloor, kHole, kHole};
  const int32_t items4[10] = {kStartMarker, kNoItem,    kKey,       kClock,  kHeart,
                              kBubble,      kTreasureA, kTreasureB, kNoItem, kNoItem};
  for (int column = 1; column <= 10; ++column) {
    EXPECT_EQ(level.FloorLayer.At(column, 4), floors4[column - 1]) << column;
    EXPECT_EQ(level.ItemLayer.At(column, 4), items4[column - 1]) << column;
  }
}

TEST(LevelPack, TakesWhatEditorsWrite) {
  // Windows line ends, a byte-order mark, comments, blank lines and spaces at line ends.
  std::string text = "\xEF\xBB\xBF" + kHeader + "\n# a comment\n\n" + kLevelHead + Rows(3);
  std::string windows;
  for (char c : text) {
    // Two spaces and a carriage return go in before each line feed, so blank lines and comments
    // get them as well as rows.
    if (c == '\n') windows += "  \r";
    windows += c;
  }
  const LevelPackReading reading = Read(windows);
  ASSERT_TRUE(reading.pack) << DescribeLevelPackError(reading.error);
  // Equal to the plain text's pack, so none of the additions may leak into a title, a name or a
  // cell.
  EXPECT_EQ(*reading.pack, *Read(kGood).pack);
}

TEST(LevelPack, HoldsNinetyNineLevelsAndNoMore) {
  std::string text = kHeader;
  // A level takes 13 lines, three of head and ten rows. Here the start marker is in the first row.
  for (int i = 0; i < 99; ++i) text += kLevelHead + Rows(0);
  const LevelPackReading full = Read(text);
  ASSERT_TRUE(full.pack) << DescribeLevelPackError(full.error);
  EXPECT_EQ(full.pack->Levels.size(), 99u);
  const LevelPackReading over = Read(text + kLevelHead + Rows(0));
  ASSERT_FALSE(over.pack);
  // The error falls on the hundredth level's first line: 3 header lines + 99 x 13 + 1 = 1291.
  EXPECT_EQ(over.error.line, 3 + 99 * 13 + 1);
  EXPECT_NE(over.error.message.find("at most 99 levels"), std::string::npos);
}

TEST(LevelPack, RefusesMoreThanAMegabyteBeforeReadingIt) {
  std::string text = kGood;
  // The comment line brings the text to exactly the limit: its '#' and line end are the 2 taken
  // off the filler's length.
  text += "#" + std::string(kMaxLevelPackBytes - text.size() - 2, 'x') + "\n";
  ASSERT_EQ(text.size(), kMaxLevelPackBytes - 0);
  EXPECT_TRUE(Read(text).pack);
  // One more byte tips it over, although a lone '#' is only an empty comment that would otherwise
  // be allowed.
  text += "#";
  const LevelPackReading reading = Read(text);
  EXPECT_FALSE(reading.pack);
  EXPECT_NE(reading.error.message.find("at most 1048576"), std::string::npos);
}

struct BadPack {
  // Also becomes the test's name, so two cases must not differ in punctuation alone.
  const char* what;
  std::string text;
  // Counted from 1. Where no single row is at fault, as with a missing start marker, it is the
  // level's first line, 4; where rows run out, it is the line after the last one, 16 for nine
  // rows.
  int32_t line;
  // Counted from 1, in characters and not bytes. With a name of 25 letters the first one too many
  // is in column 6 + 25 = 31, after the six characters of 'level '.
  int32_t column;
  const char* says;
};

class BadPackTest : public ::testing::TestWithParam<BadPack> {};

TEST_P(BadPackTest, NamesTheLineTheColumnAndWhatWasExpected) {
  const BadPack& c = GetParam();
  const LevelPackReading reading = Read(c.text);
  ASSERT_FALSE(reading.pack);
  EXPECT_EQ(reading.error.line, c.line) << DescribeLevelPackError(reading.error);
  EXPECT_EQ(reading.error.column, c.column) << DescribeLevelPackError(reading.error);
  // Only a part of the message is compared, so wording around it may change without breaking the
  // case.
  EXPECT_NE(reading.error.message.find(c.says), std::string::npos)
      << DescribeLevelPackError(reading.error);
}

// Lines: 1 header, 2 title, 3 author, 4 level, 5 style, 6 time, 7..16 rows (the start in 10).
INSTANTIATE_TEST_SUITE_P(
    Cases, BadPackTest,
    ::testing::Values(
        BadPack{"empty", "", 1, 1, "file ends where the header"},
        BadPack{"another format", "korvane2-levels 2\n", 1, 1, "expected the header"},
        BadPack{"no title", "korvane2-levels 1\nauthor Me\n", 2, 1, "expected 'title'"},
        BadPack{"empty title", "korvane2-levels 1\ntitle\n", 2, 6, "found the end of the line"},
        BadPack{"no levels", kHeader, 4, 1, "'level' and the first level's name"},
        BadPack{"unknown floor",
                kHeader + kLevelHead + Rows(3, "|#s x. +k Ec #h #b #t #g .. ..|\n"), 10, 5,
                "expected the floor of cell 2, one of . # ^ = @ ? * : - _ + E, found 'x'"},
        BadPack{"unknown item", kHeader + kLevelHead + Rows(3, "|#s _. +K Ec #h #b #t #g .. ..|\n"),
                10, 9, "expected the item of cell 3, one of . h k c b t g s, found 'K'"},
        BadPack{"row of 9 cells", kHeader + kLevelHead + Rows(3, "|#s _. +k Ec #h #b #t #g ..|\n"),
                10, 28, "a row of 9 cells; a row holds 10"},
        BadPack{"row of 11 cells",
                kHeader + kLevelHead + Rows(3, "|#s _. +k Ec #h #b #t #g .. .. ..|\n"), 10, 31,
                "expected '|' to end the row after its 10 cells, found a space"},
        BadPack{"cells run together",
                kHeader + kLevelHead + Rows(3, "|#s _.+k Ec #h #b #t #g .. ..|\n"), 10, 7,
                "expected one space after cell 2, found '+'"},
        BadPack{"unframed row", kHeader + kLevelHead + Rows(3, ".s _. +k Ec #h #b #t #g .. ..\n"),
                10, 1, "expected row 4 of 10 of level 1, begun by '|'"},
        BadPack{"text after a row",
                kHeader + kLevelHead + Rows(3, "|#s _. +k Ec #h #b #t #g .. ..| x\n"), 10, 32,
                "expected the end of the line after the row"},
        BadPack{"nine rows", kHeader + kLevelHead + Rows(3).substr(kRow.size()), 16, 1,
                "the file ends where row 10 of 10 of level 1 was expected"},
        BadPack{"missing start marker", kHeader + kLevelHead + Rows(3, kRow), 4, 1,
                "level 1 has no start marker 's'"},
        BadPack{"two start markers",
                kHeader + kLevelHead + Rows(3, "|#s #s .. .. .. .. .. .. .. ..|\n"), 10, 6,
                "a second start marker"},
        BadPack{"start on a hole",
                kHeader + kLevelHead + Rows(3, "|.s _. +k Ec #h #b #t #g .. ..|\n"), 10, 2,
                "the start marker stands on '.'"},
        BadPack{"start on the exit",
                kHeader + kLevelHead + Rows(3, "|Es _. +k #c #h #b #t #g .. ..|\n"), 10, 2,
                "the start marker stands on 'E'"},
        BadPack{"time limit 0", kHeader + "level A\nstyle 0\ntime 0\n" + Rows(3), 6, 6,
                "a time limit from 1 to 999 was expected, not 0"},
        BadPack{"time limit 1000", kHeader + "level A\nstyle 0\ntime 1000\n" + Rows(3), 6, 6,
                "a time limit from 1 to 999 was expected, not 1000"},
        BadPack{"negative time", kHeader + "level A\nstyle 0\ntime -5\n" + Rows(3), 6, 6,
                "expected the time limit as digits, found '-'"},
        BadPack{"huge number", kHeader + "level A\nstyle 0\ntime 0000000030\n" + Rows(3), 6, 10,
                "too many digits"},
        BadPack{"floor style 6", kHeader + "level A\nstyle 6\ntime 30\n" + Rows(3), 5, 7,
                "a floor style from 0 to 5"},
        BadPack{"name the fonts cannot draw", kHeader + "level Caf\xC3\xA9 Noir\nstyle 0\n", 4, 10,
                "the game's fonts cannot draw '\xC3\xA9'"},
        BadPack{"name with a dash", kHeader + "level Up-hill\n", 4, 9, "cannot draw '-'"},
        BadPack{"long name", kHeader + "level " + std::string(25, 'a') + "\n", 4, 31,
                "at most 24 characters"},
        BadPack{"two spaces before a name", kHeader + "level  A\n", 4, 7, "after one space"},
        BadPack{"no level keyword", kHeader + "lvl A\n", 4, 1, "expected 'level'"},
        BadPack{"keyword run on", kHeader + "levelA\n", 4, 6, "found 'A' after the word"},
        BadPack{"style missing", kHeader + "level A\ntime 30\n", 5, 1, "expected 'style'"},
        BadPack{"a tab", kHeader + "level A\nstyle\t0\n", 5, 6, "a tab"},
        BadPack{"a control character", std::string("korvane2-levels 1\ntitle A\x01\n"), 2, 8,
                "a control character (1)"},
        BadPack{"not UTF-8", std::string("korvane2-levels 1\ntitle Caf\xE9\n"), 2, 10, "not UTF-8"},
        BadPack{"overlong UTF-8", std::string("korvane2-levels 1\ntitle \xC0\xAF\n"), 2, 7,
                "not UTF-8"},
        BadPack{"long title", "korvane2-levels 1\ntitle " + std::string(61, 'T') + "\n", 2, 67,
                "longer than 60 characters"},
        BadPack{"a column counts characters",
                "korvane2-levels 1\ntitle \xC3\xA9\xC3\xA9\nauthor Me\nlevel \xC3\xA9\n", 4, 7,
                "cannot draw"}),
    [](const ::testing::TestParamInfo<BadPack>& param) {
      std::string name;
      // GoogleTest takes only letters, digits and underscores in these names, so the rest is
      // replaced: 'not UTF-8' becomes not_UTF_8.
      for (const char c : std::string(param.param.what)) name += std::isalnum(c) ? c : '_';
      return name;
    });

TEST(LevelPack, ItsHashFollowsTheLevelsNotTheLayoutOfTheFile) {
  // Held by value, because the reading it comes from is gone at the end of the line.
  const LevelPack plain = *Read(kGood).pack;
  const LevelPack commented = *Read("# made by hand\n" + kGood + "\n\n# end\n").pack;
  EXPECT_EQ(LevelPackHashText(plain), LevelPackHashText(commented));
  EXPECT_EQ(LevelPackHashText(plain).size(), 16u);
  LevelPack changed = plain;
  // The change is in the very last cell, empty until now, so a hash that stopped short of the end
  // of the item layer would miss it.
  changed.Levels[0].ItemLayer.At(10, 10) = kHeart;
  EXPECT_NE(LevelPackHash(changed), LevelPackHash(plain));
}

TEST(LevelPack, LoadLevelTakesThePacksLevelsAndCount) {
  LevelPack pack = *Read(kGood).pack;
  // The second level is a copy of the first with another name, so the name is what shows which of
  // them was loaded.
  pack.Levels.push_back(pack.Levels[0]);
  pack.Levels[1].LevelName = "Second";
  PlayState game;
  // The game gets a copy of its own, which leaves `pack` here to compare with.
  game.levels = std::make_shared<const LevelPack>(pack);
  game.progress.Level = 7;  // past the pack's end: its last level
  StartLevel(game);
  // The level number itself is brought back from 7 to 2, not just the choice of maze.
  EXPECT_EQ(game.progress.Level, 2);
  EXPECT_EQ(game.grid.LevelCount, 2);
  EXPECT_EQ(game.grid.LevelName, "Second");
  EXPECT_EQ(game.grid.TimeLimit, 45);
  EXPECT_EQ(game.TileFrames[kPlainFloor], 3);  // style 2
  EXPECT_EQ(game.grid.StartCol, 1);
  // The start cell is found from the marker in the item layer, which the start row puts in column
  // 1 of row 4.
  EXPECT_EQ(game.grid.StartRow, 4);
  EXPECT_EQ(game.grid.FloorLayer, pack.Levels[1].FloorLayer);
}

}  // namespace
}  // namespace kv
