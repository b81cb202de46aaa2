/*
 * Checks the best players page, from the text of a single row up to the drawn screen. The row
 * cases test BestPlayersRow by itself; the page tests prepare the game state or fonts, call
 * ShowBestPlayers, and read text and pixels back from the visible buffer. Preparation comes first
 * because that call draws the page. BestPlayersFrame then plays the later frames, with FrameTicks
 * and the keys set by hand, so blinking and leaving need no real time.
 */
#include "screens/best_players_screen.h"

#include "screens/front_end_fixture.h"

namespace kv {
namespace {

struct RowCase {
  const char* what;
  int rank;
  BestPlayerSlot slot;
  std::string row;
};

std::string Spaces(int count) { return std::string(count, ' '); }

class RowText : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowText, IsThirtyCharactersWithNameAndRightAlignedScore) {
  const BestPlayersRow row(GetParam().rank, GetParam().slot);
  EXPECT_EQ(row.View(), GetParam().row);
  EXPECT_EQ(row.View().size(), 30u);
}

// A row is rank, space, name, padding and score. The longest name still fits beside 12 digits: 2 +
// 15 + 1 + 12 = 30. A longer score loses its leading digits, so 9876543210123 is shown as
// 876543210123.
INSTANTIATE_TEST_SUITE_P(
    BestPlayers, RowText,
    ::testing::Values(RowCase{"short", 1, {"Ann", 100000, 5}, "1 Ann" + Spaces(19) + "100000"},
                      RowCase{"name_of_15",
                              9,
                              {"ABCDEFGHIJKLMNO", 123456789012, 1},
                              "9 ABCDEFGHIJKLMNO 123456789012"},
                      RowCase{"score_of_13_digits",
                              2,
                              {"x", 9876543210123, 1},
                              "2 x" + Spaces(15) + "876543210123"},
                      RowCase{"empty_name_zero", 4, {"", 0, 1}, "4" + Spaces(28) + "0"},
                      RowCase{"negative", 5, {"neg", -42, 1}, "5 neg" + Spaces(22) + "-42"}),
    [](const auto& test) { return std::string(test.param.what); });

using BestPlayersPage = FrontEnd;

constexpr uint8_t kMark = 8;

// A mark of 4 x 2 pixels at (x, y). The rows' shadows, drawn after the marks, darken the even
// squares, so look at the odd one of its first two pixels.
bool MarkAt(const Bitmap& page, int x, int y) {
  // 30 times the rank is even, so the parity of a column does not change with the rank: at y 110,
  // column 498 gives an even sum and 499 is read, while 453 gives an odd sum and is read itself.
  return GetPixel(page, (x + y) % 2 == 1 ? x : x + 1, y) == kMark;
}

TEST_F(BestPlayersPage, RowsLevelsAndDigitGroupMarks) {
  BestPlayers& table = game_.bestPlayers;
  // The scores sit around the group limits: 999 needs no mark, 1000 one, 1000000 two, and the
  // 13-digit score four, though the row shows just 12 of its digits.
  table.Slot(1) = {"Top", 9876543210123, 11};
  table.Slot(2) = {"Second", 1000000, 7};
  table.Slot(3) = {"Third", 1000, 3};
  table.Slot(4) = {"Fourth", 999, 2};
  ShowBestPlayers(game_, machine_);
  EXPECT_EQ(game_.GameState, kStateBestPlayers);
  const Bitmap& page = Visible();
  EXPECT_EQ(ReadText(page, 125, 40, 12), "best players");
  for (int rank = 1; rank <= 9; ++rank) {
    const std::string expected = Lower(std::string(BestPlayersRow(rank, table.Slot(rank)).View()));
    const int y = 30 * rank + 65;
    EXPECT_EQ(ReadText(page, 95, y, 30), expected) << rank;
    const std::string level = std::to_string(table.Slot(rank).Level);
    EXPECT_EQ(ReadCentredText(page, 590, y, static_cast<int>(level.size())), level) << rank;
    // The underline and the rank mark.
    EXPECT_EQ(GetPixel(page, 95, 30 * rank + 81), kMark);
    // 30 characters of 15 pixels starting at 95 end at 544, so this is the last pixel of the line.
    EXPECT_EQ(GetPixel(page, 544, 30 * rank + 81), kMark);
    EXPECT_TRUE(MarkAt(page, 110, 30 * rank + 79)) << rank;
  }
  struct Marks {
    int rank;
    // Columns 45 pixels apart, one group of three 15-pixel digits, counted from the right end of
    // the score.
    bool at498, at453, at408, at363;
  };
  for (const Marks& m :
       {Marks{1, true, true, true, true}, Marks{2, true, true, false, false},
        Marks{3, true, false, false, false}, Marks{4, false, false, false, false}}) {
    const int y = 30 * m.rank + 80;
    EXPECT_EQ(MarkAt(page, 498, y), m.at498) << m.rank;
    EXPECT_EQ(MarkAt(page, 453, y), m.at453) << m.rank;
    EXPECT_EQ(MarkAt(page, 408, y), m.at408) << m.rank;
    EXPECT_EQ(MarkAt(page, 363, y), m.at363) << m.rank;
  }
}

TEST_F(BestPlayersPage, TheFirstThreeRowsHaveTheirOwnFonts) {
  AssetCatalogue& assets = machine_.assets;
  const std::pair<BitmapFont*, uint8_t> fonts[] = {{&assets.fnt6SYB, 101},
                                                   {&assets.fnt6SCB, 102},
                                                   {&assets.fnt6SRB, 103},
                                                   {&assets.fnt6SWB, 104}};
  // Recoloured before the page is drawn. The glyphs become solid blocks, so one pixel inside a
  // character tells which font drew it.
  for (const auto& [font, colour] : fonts) RecolourFont(*font, colour);
  ShowBestPlayers(game_, machine_);
  for (const auto& [rank, colour] : {std::pair{1, 101}, {2, 102}, {3, 103}, {4, 104}, {9, 104}}) {
    EXPECT_EQ(GetPixel(Visible(), 96, 30 * rank + 66), colour) << rank;   // rank digit
    EXPECT_EQ(GetPixel(Visible(), 583, 30 * rank + 66), colour) << rank;  // level
  }
}

TEST_F(BestPlayersPage, NewEntryBlinksEveryEightFramesAndLeavesWithMusic) {
  game_.NewEntryRank = 1;
  ShowBestPlayers(game_, machine_);
  const int y = 30 * 1 + 65;
  // Sample a glyph pixel on an even square and one on an odd square of row 1's rank digit.
  auto colours = [&] {
    return std::pair(GetPixel(Visible(), 96, y + 2), GetPixel(Visible(), 97, y + 2));
  };
  const auto normal = colours();
  game_.FrameTicks = 8;
  BestPlayersFrame(game_, machine_);
  const auto dimmed = colours();
  EXPECT_TRUE(dimmed.first == 0 || dimmed.second == 0);
  EXPECT_NE(dimmed, normal);
  game_.FrameTicks = 16;
  BestPlayersFrame(game_, machine_);
  EXPECT_EQ(colours(), normal);
  EXPECT_EQ(game_.GameState, kStateBestPlayers);

  // Drops the requests made so far, so that the music found below was asked for by leaving the
  // page.
  TakeSoundRequests();
  game_.keys.SetKeyDown('A');
  BestPlayersFrame(game_, machine_);
  EXPECT_EQ(game_.GameState, kStateMenu);
  EXPECT_EQ(game_.NewEntryRank, 0);
  EXPECT_TRUE(Requested(TakeSoundRequests(), "PlayLooped", 20));
  EXPECT_FALSE(game_.keys.AnyKeyDown());
}

TEST_F(BestPlayersPage, OpenedFromTheMenuNothingBlinksAndTheMusicGoesOn) {
  ShowBestPlayers(game_, machine_);
  // Visible() refers to the live screen, so a copy is kept to compare with. Tick 8 is the one at
  // which a new entry would be dimmed.
  const Bitmap before = Visible();
  game_.FrameTicks = 8;
  BestPlayersFrame(game_, machine_);
  EXPECT_EQ(std::vector<uint8_t>(Visible().Pixels(), Visible().Pixels() + 640 * 400),
            std::vector<uint8_t>(before.Pixels(), before.Pixels() + 640 * 400));
  TakeSoundRequests();
  game_.keys.SetKeyDown(kKeySpace);
  BestPlayersFrame(game_, machine_);
  EXPECT_EQ(game_.GameState, kStateMenu);
  EXPECT_FALSE(Requested(TakeSoundRequests(), "PlayLooped", 20));
}

}  // namespace
}  // namespace kv
