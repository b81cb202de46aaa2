/*
 * Checks how a table in memory is combined with the one read from the file: which results survive,
 * in what order, and where the tracked entry ends up. Each test builds two tables, by hand or by
 * sorting changed defaults, merges the second into the first, and compares the returned rank and
 * the "name score" texts from Names.
 */
#include "persist/merge_best_players.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persist/default_best_players.h"
#include "persist/sort_best_players.h"

namespace kv {
namespace {

// Entry 0 becomes slot 1. Slots beyond the list keep an empty name and score 0, which Names shows
// as " 0".
BestPlayers Table(const std::vector<BestPlayerSlot>& slots) {
  BestPlayers table;
  for (size_t i = 0; i < slots.size(); ++i) table.slots[i] = slots[i];
  return table;
}

std::vector<std::string> Names(const BestPlayers& table) {
  std::vector<std::string> names;
  for (const BestPlayerSlot& slot : table.slots)
    names.push_back(slot.Name + " " + std::to_string(slot.Score));
  return names;
}

TEST(MergeBestPlayers, ATableMergedWithItsOwnFileIsUnchanged) {
  BestPlayers table = DefaultBestPlayers();
  table.Slot(10).Name = "Last Typed";
  BestPlayers filed = table;
  for (BestPlayerSlot& slot : filed.slots)  // the file keeps names in lower case
    for (char& c : slot.Name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const BestPlayers before = table;
  // The same table is merged again for each rank, which works only because the check below proves
  // that every pass left it unchanged. The capitals must survive too, although the filed names are
  // in lower case.
  for (int tracked : {1, 4, 9, 10}) {
    EXPECT_EQ(MergeBestPlayers(table, filed, tracked), tracked);
    EXPECT_EQ(Names(table), Names(before));
  }
}

// Another game filed results while this one held an older table: they join, in order, and this
// game's own new result keeps its place among them.
TEST(MergeBestPlayers, ResultsFiledByAnotherGameJoinAndTheTrackedEntryFollows) {
  BestPlayers ours = DefaultBestPlayers();
  ours.Slot(10) = {"Mine", 85000, 6};
  const int rank = SortBestPlayersTable(ours);
  // 85000 falls between the default 90000 and 80000. This rank is handed to the merge, which must
  // return the entry's new place: 95000 from the other table goes in above it, so 3 becomes 4.
  ASSERT_EQ(rank, 3);
  BestPlayers theirs = DefaultBestPlayers();
  theirs.Slot(10) = {"Theirs", 95000, 7};
  ASSERT_EQ(SortBestPlayersTable(theirs), 2);
  theirs.Slot(10) = {"Theirs Two", 5, 1};  // their next name entry, not good enough
  ASSERT_EQ(SortBestPlayersTable(theirs), 10);

  EXPECT_EQ(MergeBestPlayers(ours, theirs, rank), 4);
  EXPECT_EQ(Names(ours)[0], "Mira Holt 100000");
  EXPECT_EQ(Names(ours)[1], "Theirs 95000");
  EXPECT_EQ(Names(ours)[2], "Oskar Vane 90000");
  EXPECT_EQ(Names(ours)[3], "Mine 85000");
  // One new result from each side pushes the defaults down two places, so 40000, seventh among the
  // defaults, is now ninth.
  EXPECT_EQ(ours.Slot(9).Score, 40000);
  // The tenth result is the lowest of the ten kept, under the name typed last in this game.
  EXPECT_EQ(ours.Slot(10).Score, 30000);
  EXPECT_EQ(ours.Slot(10).Name, "Mine");
}

// Two entries are the same result when name, ignoring case, score and level all agree. They are
// paired one to one: with "ann" 50 twice in the file and once here, one copy matches ours and the
// other is added.
TEST(MergeBestPlayers, EachResultIsKeptOnceAndEqualScoresKeepOursFirst) {
  const struct {
    const char* what;
    std::vector<BestPlayerSlot> ours, filed;
    int tracked, rank;
    std::vector<std::string> expected;  // slots 1..4
  } cases[] = {
      {"same result in either case",
       {{"ANNA", 50, 2}, {"Bo", 40, 1}, {"Cy", 30, 1}},
       {{"anna", 50, 2}, {"bo", 40, 1}, {"cy", 30, 1}},
       1,
       1,
       {"ANNA 50", "Bo 40", "Cy 30", " 0"}},
      {"same score, another name",
       {{"Ann", 50, 2}, {"Bo", 40, 1}},
       {{"zed", 50, 2}, {"bo", 40, 1}},
       1,
       1,
       {"Ann 50", "zed 50", "Bo 40", " 0"}},
      {"a result twice in the file, once here",
       {{"Ann", 50, 2}},
       {{"ann", 50, 2}, {"ann", 50, 2}},
       1,
       1,
       {"Ann 50", "ann 50", " 0", " 0"}},
      {"same name and score, another level",
       {{"Ann", 50, 2}},
       {{"ann", 50, 3}},
       1,
       1,
       {"Ann 50", "ann 50", " 0", " 0"}},
      {"pushed out of the shown nine",
       {{"a", 9, 1},
        {"b", 8, 1},
        {"c", 7, 1},
        {"d", 6, 1},
        {"e", 5, 1},
        {"f", 4, 1},
        {"g", 3, 1},
        {"h", 2, 1},
        {"Mine", 1, 1}},
       {{"x", 90, 1}},
       9,
       10,
       {"x 90", "a 9", "b 8", "c 7"}},
  };
  // In the last case "x" with 90 goes in on top, so "Mine" moves from 9 to 10 and is still tracked
  // there, outside the shown nine.
  for (const auto& c : cases) {
    BestPlayers ours = Table(c.ours);
    const BestPlayers filed = Table(c.filed);
    EXPECT_EQ(MergeBestPlayers(ours, filed, c.tracked), c.rank) << c.what;
    const std::vector<std::string> names = Names(ours);
    // Only the first four texts are compared; the loop after this checks the order of all ten
    // scores.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4), c.expected) << c.what;
    for (int slot = 1; slot < kBestPlayerSlots; ++slot)
      EXPECT_GE(ours.Slot(slot).Score, ours.Slot(slot + 1).Score) << c.what;
  }
}

}  // namespace
}  // namespace kv
