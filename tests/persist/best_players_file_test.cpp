#include "persist/best_players_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/file_bytes.h"
#include "persist/default_best_players.h"
#include "persist/fingerprint.h"
#include "persist/letter_permutation.h"
#include "persist/sort_best_players.h"
#include "support/file_text.h"
#include "support/run_as_player.h"
#include "support/temp_folder.h"

namespace kv {

using testing::RunInChild;
using testing::TempFolder;
namespace {

class BestPlayersFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(folder_.Path() / "DATA");
    facts_.ComputerNameKnown = true;
    facts_.ComputerName = "testbox";
    facts_.MachineIdKnown = true;
    facts_.MachineId = "0123456789abcdef0123456789abcdef";
    facts_.VersionKnown = true;
    facts_.MajorVersion = 6;
    facts_.MinorVersion = 1;
    facts_.BuildNumber = 112;
    facts_.NumberOfProcessors = 2;
    facts_.SystemDiskBytes = 1 << 30;
    facts_.CurrentDirectory = folder_.Path().string();
  }

  std::filesystem::path File() const { return folder_.Path() / "DATA" / "one.cfg"; }
  std::vector<uint8_t> FileBytes() const {
    return ReadFileBytes(File(), kMaxBestPlayersFileBytes).value_or(std::vector<uint8_t>{});
  }
  void WriteBytes(const std::vector<uint8_t>& bytes) const {
    std::ofstream(File(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }

  std::filesystem::path Aside() const { return folder_.Path() / "DATA" / "one.cfg.foreign"; }

  BestPlayersSave Load() {
    return LoadBestPlayers(table_, sound_, level_, folder_.Path(), random_, facts_);
  }
  int Sort() {
    return SortBestPlayers(table_, sound_, level_, folder_.Path(), random_, facts_).rank;
  }

  // A table that differs from the defaults everywhere, saved as the machine's file.
  void SaveOwnTable() {
    for (int slot = 1; slot <= kBestPlayerSlots; ++slot)
      table_.Slot(slot) = {"Player " + std::to_string(slot), 5000 - slot, slot + 20};
    sound_ = 1;
    level_ = 7;
    Sort();
  }

  void ExpectDefaults() const {
    const BestPlayers defaults = DefaultBestPlayers();
    for (int slot = 1; slot <= kBestPlayerSlots; ++slot) {
      EXPECT_EQ(table_.Slot(slot).Name, defaults.Slot(slot).Name) << slot;
      EXPECT_EQ(table_.Slot(slot).Score, defaults.Slot(slot).Score) << slot;
      EXPECT_EQ(table_.Slot(slot).Level, defaults.Slot(slot).Level) << slot;
    }
    EXPECT_EQ(sound_, 0);
    EXPECT_EQ(level_, 1);
  }

  TempFolder folder_;
  SystemFacts facts_;
  Random random_;
  BestPlayers table_;
  uint8_t sound_ = 9;
  int32_t level_ = 9;
};

TEST_F(BestPlayersFile, FirstStartWritesTheDefaultsIn720Bytes) {
  Load();
  ExpectDefaults();
  EXPECT_EQ(FileBytes().size(), kBestPlayersFileSize);
}

TEST_F(BestPlayersFile, DefaultNamesAreShortMixedCaseWithAtMostOneSpace) {
  const BestPlayers defaults = DefaultBestPlayers();
  for (int slot = 1; slot <= 9; ++slot) {
    const std::string& name = defaults.Slot(slot).Name;
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), 10u);
    EXPECT_LE(std::count(name.begin(), name.end(), ' '), 1);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])));
    EXPECT_TRUE(std::any_of(name.begin(), name.end(), ::islower)) << name;
    EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) {
      return c == ' ' || std::isalpha(static_cast<unsigned char>(c));
    })) << name;
  }
  EXPECT_EQ(defaults.Slot(10).Name, "");
}

TEST_F(BestPlayersFile, ExactLayout) {
  table_ = DefaultBestPlayers();
  table_.Slot(1) = {"Ab 1", -2, 0x0102030405060708};
  sound_ = 7;  // any value other than 0 means on, and is kept as it is
  level_ = -3;
  SaveBestPlayers(table_, sound_, level_, folder_.Path(), random_, facts_);
  const std::vector<uint8_t> bytes = FileBytes();
  ASSERT_EQ(bytes.size(), 720u);
  const std::string_view filler = LetterPermutation.substr(0, 20);
  // Slot 1's name record: length, disguised lower-case letters, then filler.
  EXPECT_EQ(bytes[0], 4);
  EXPECT_EQ(bytes[1], LetterPermutation[0]);
  EXPECT_EQ(bytes[2], LetterPermutation[1]);
  EXPECT_EQ(std::string(bytes.begin() + 3, bytes.begin() + 5), " 1");
  for (size_t i = 5; i < 30; ++i) EXPECT_NE(filler.find(static_cast<char>(bytes[i])), filler.npos);
  // Slot 10's empty name is followed by what the longer names before it left in the buffer.
  EXPECT_EQ(bytes[270], 0);
  EXPECT_EQ(ReadInt64LE(&bytes[300]), -2);
  EXPECT_EQ(ReadInt64LE(&bytes[308]), 0x0102030405060708);
  EXPECT_EQ(ReadInt64LE(&bytes[300 + 9 * 16]), 10000);
  EXPECT_EQ(ReadInt64LE(&bytes[300 + 9 * 16 + 8]), 1);
  EXPECT_EQ(bytes[460], 7);
  EXPECT_EQ(ReadInt32LE(&bytes[461]), -3);
  const std::string fingerprint = BuildFingerprint(facts_);
  ASSERT_LE(fingerprint.size(), 250u);
  EXPECT_EQ(bytes[465], fingerprint.size());
  EXPECT_EQ(std::string(bytes.begin() + 466, bytes.begin() + 466 + bytes[465]), fingerprint);
  for (size_t i = 466 + fingerprint.size(); i < 720; ++i)
    EXPECT_NE(filler.find(static_cast<char>(bytes[i])), filler.npos) << i;
}

TEST_F(BestPlayersFile, ReadsBackWhatWasSavedWithNamesInLowerCase) {
  SaveOwnTable();
  table_ = BestPlayers{};
  sound_ = 0;
  level_ = 0;
  Load();
  EXPECT_EQ(table_.Slot(1).Name, "player 1");
  EXPECT_EQ(table_.Slot(1).Score, 4999);
  EXPECT_EQ(table_.Slot(9).Level, 29);
  EXPECT_EQ(table_.Slot(10).Name, "player 10");
  EXPECT_EQ(sound_, 1);
  EXPECT_EQ(level_, 7);
}

// The bytes alone decide, with the fingerprint of the facts the caller gives: the table as stored
// (not sorted), and nothing for the facts of another folder or for bytes one short.
TEST_F(BestPlayersFile, ParsesBytesForTheFactsGivenOnly) {
  BestPlayers table = DefaultBestPlayers();
  table.Slot(3) = {"Ann Bee", 1000000, 4};
  const std::string fingerprint = BuildFingerprint(facts_);
  const std::vector<uint8_t> bytes = EncodeBestPlayersFile(table, 1, 9, random_, fingerprint);
  const std::optional<BestPlayersFileContent> read = ParseBestPlayersFile(bytes, {&fingerprint, 1});
  ASSERT_TRUE(read);
  EXPECT_EQ(read->table.Slot(3).Name, "ann bee");
  EXPECT_EQ(read->table.Slot(3).Score, 1000000);
  EXPECT_EQ(read->table.Slot(3).Level, 4);
  EXPECT_EQ(read->soundEnabled, 1);
  EXPECT_EQ(read->chosenLevel, 9);
  SystemFacts elsewhere = facts_;
  elsewhere.CurrentDirectory += "/moved";
  EXPECT_FALSE(ParseBestPlayersFile(bytes, AcceptedFingerprints(elsewhere)));
  EXPECT_FALSE(
      ParseBestPlayersFile(std::span(bytes).first(kBestPlayersFileSize - 1), {&fingerprint, 1}));
}

TEST_F(BestPlayersFile, ExtraBytesAreReadPastAndDroppedBySave) {
  SaveOwnTable();
  std::vector<uint8_t> bytes = FileBytes();
  bytes.insert(bytes.end(), 100, 'x');
  WriteBytes(bytes);
  Load();
  EXPECT_EQ(table_.Slot(2).Name, "player 2");
  EXPECT_EQ(level_, 7);
  EXPECT_EQ(FileBytes().size(), 720u);
}

struct Damage {
  const char* what;
  std::function<void(std::vector<uint8_t>&, SystemFacts&)> apply;
};

class DamagedFile : public BestPlayersFile, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, GivesTheDefaultsAndIsRewrittenWithTheOldFileKeptAside) {
  SaveOwnTable();
  std::vector<uint8_t> bytes = FileBytes();
  GetParam().apply(bytes, facts_);
  WriteBytes(bytes);
  Load();
  ExpectDefaults();
  EXPECT_EQ(ReadFileBytes(Aside(), kMaxBestPlayersFileBytes), bytes);
  table_ = BestPlayers{};
  Load();  // the rewritten file holds the defaults (names now in lower case)
  EXPECT_EQ(table_.Slot(1).Score, 100000);
  EXPECT_EQ(FileBytes().size(), 720u);
}

INSTANTIATE_TEST_SUITE_P(
    BestPlayersFile, DamagedFile,
    ::testing::Values(
        Damage{"cut_to_719", [](auto& bytes, auto&) { bytes.resize(719); }},
        Damage{"empty", [](auto& bytes, auto&) { bytes.clear(); }},
        Damage{"name_length_16", [](auto& bytes, auto&) { bytes[4 * 30] = 16; }},
        Damage{"fingerprint_length_255", [](auto& bytes, auto&) { bytes[465] = 255; }},
        Damage{"fingerprint_letter", [](auto& bytes, auto&) { bytes[470] ^= 1; }},
        Damage{"other_folder", [](auto&, auto& facts) { facts.CurrentDirectory += "2"; }},
        Damage{"other_machine", [](auto&, auto& facts) { facts.MachineId[0] = 'f'; }},
        Damage{"other_processor", [](auto&, auto& facts) { facts.ProcessorRevision = 7; }}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(BestPlayersFile, NameLength15IsAccepted) {
  table_ = DefaultBestPlayers();
  table_.Slot(3).Name = "ABCDEFGHIJKLMNO";
  table_.Slot(4).Name = "ABCDEFGHIJKLMNOPQ";  // longer than the game makes: cut, not fatal
  Sort();
  Load();
  EXPECT_EQ(table_.Slot(3).Name, "abcdefghijklmno");
  EXPECT_EQ(table_.Slot(4).Name, "abcdefghijklmno");
}

struct SortCase {
  const char* what;
  std::vector<int64_t> scores;  // slots 1..10
  int expectedSlot;             // where slot 10's entry ends up
};

class SortRules : public BestPlayersFile, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortRules, SortsDescendingAndTracksTheNewEntry) {
  for (int slot = 1; slot <= 10; ++slot)
    table_.Slot(slot) = {"p" + std::to_string(slot), GetParam().scores[slot - 1], slot};
  table_.Slot(10).Name = "NEW";
  EXPECT_EQ(Sort(), GetParam().expectedSlot);
  for (int slot = 1; slot < 10; ++slot)
    EXPECT_GE(table_.Slot(slot).Score, table_.Slot(slot + 1).Score);
  // The new entry is found by its level (its name moved back to slot 10).
  EXPECT_EQ(table_.Slot(GetParam().expectedSlot).Level, 10);
  EXPECT_EQ(table_.Slot(10).Name, "NEW");
}

TEST_F(BestPlayersFile, TenEqualScoresChangeNothing) {
  for (int slot = 1; slot <= 10; ++slot) table_.Slot(slot) = {"p" + std::to_string(slot), 7, slot};
  EXPECT_EQ(Sort(), 10);
  for (int slot = 1; slot <= 10; ++slot) {
    EXPECT_EQ(table_.Slot(slot).Name, "p" + std::to_string(slot));
    EXPECT_EQ(table_.Slot(slot).Level, slot);
  }
}

INSTANTIATE_TEST_SUITE_P(
    BestPlayersFile, SortRules,
    ::testing::Values(SortCase{"tie_with_slot_5", {90, 80, 70, 60, 50, 40, 30, 20, 10, 50}, 6},
                      SortCase{"tie_with_slot_9", {90, 80, 70, 60, 50, 40, 30, 20, 10, 10}, 10},
                      SortCase{"new_best", {90, 80, 70, 60, 50, 40, 30, 20, 10, 91}, 1},
                      SortCase{"negative_scores", {-1, -2, -3, -4, -5, -6, -7, -8, -9, 0}, 1},
                      SortCase{"unsorted_visible", {10, 90, 20, 80, 30, 70, 40, 60, 50, 55}, 5}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(BestPlayersFile, NewBestLeavesTheFormerNinthInSlot10UnderTheNewName) {
  table_ = DefaultBestPlayers();
  table_.Slot(10) = {"Winner", 100001, 12};
  EXPECT_EQ(Sort(), 1);
  EXPECT_EQ(table_.Slot(1).Name, "Winner");
  EXPECT_EQ(table_.Slot(2).Name, "Mira Holt");
  EXPECT_EQ(table_.Slot(10).Name, "Winner");
  EXPECT_EQ(table_.Slot(10).Score, 20000);
}

TEST_F(BestPlayersFile, ReadOnlyFolderSkipsTheSaveSilently) {
  std::filesystem::permissions(folder_.Path(), std::filesystem::perms::all);
  std::filesystem::permissions(folder_.Path() / "DATA", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_exec |
                                                            std::filesystem::perms::others_read |
                                                            std::filesystem::perms::others_exec);
  EXPECT_EQ(RunInChild([&] {
              Load();
              return table_.Slot(1).Score == 100000 ? 0 : 1;
            }),
            0);
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path() / "DATA"));
}

TEST_F(BestPlayersFile, ReadOnlyFileIsLeftAsItIs) {
  SaveOwnTable();
  const std::vector<uint8_t> before = FileBytes();
  std::filesystem::permissions(folder_.Path(), std::filesystem::perms::all);
  std::filesystem::permissions(folder_.Path() / "DATA", std::filesystem::perms::all);
  std::filesystem::permissions(
      File(), std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
  EXPECT_EQ(RunInChild([&] {
              table_.Slot(1).Name = "Changed";
              Sort();
              return 0;
            }),
            0);
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(BestPlayersFile, SaveThatFailsMidwayLeavesThePreviousFileIntact) {
  SaveOwnTable();
  const std::vector<uint8_t> before = FileBytes();
  // The disk fills up after 300 bytes of the new file.
  const int status = RunInChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{300, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    table_.Slot(10) = {"Late", 999999, 3};
    const int rank = Sort();
    // The sort stands in memory even though the file could not take it.
    return rank == 1 && table_.Slot(1).Name == "Late" ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(FileBytes(), before);
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path() / "DATA"))
    EXPECT_TRUE(entry.path().filename() == "one.cfg" || entry.path().filename() == "one.cfg.lock")
        << "left behind: " << entry.path();
}

// A link planted in DATA under the name a save once used for its new file: the save writes the
// table into DATA/one.cfg and never through the link.
TEST_F(BestPlayersFile, APlantedLinkNeverTakesTheTableElsewhere) {
  const std::filesystem::path victim = folder_.Path() / "diary.txt";
  std::ofstream(victim) << "my own words";
  std::filesystem::create_symlink(victim, folder_.Path() / "DATA" / "one.cfg.new");
  SaveOwnTable();
  EXPECT_EQ(testing::ReadAll(victim), "my own words");
  EXPECT_EQ(FileBytes().size(), kBestPlayersFileSize);
  Load();
  EXPECT_EQ(table_.Slot(1).Name, "player 1");
}

// Two games in one folder saving over and over, while a third starts again and again: every
// start finds one whole table, one of the two games', never a short file or the defaults.
TEST_F(BestPlayersFile, TwoGamesSavingAtOnceNeverLeaveAPartialTable) {
  SaveOwnTable();
  auto saver = [&](int64_t score) {
    const pid_t child = fork();
    if (child == 0) {
      BestPlayers table = table_;
      table.Slot(1).Score = score;
      Random random;
      for (int save = 0; save < 300; ++save) {
        const FileWriteResult result = SaveBestPlayers(table, 1, 7, folder_.Path(), random, facts_);
        if (!result.Written()) _exit(1);
      }
      _exit(0);
    }
    return child;
  };
  const pid_t first = saver(111111);
  const pid_t second = saver(222222);
  // The reader loads a copy, in a folder of its own with the same facts, so that it never saves
  // into the folder being raced over.
  testing::TempFolder reader;
  std::filesystem::create_directory(reader.Path() / "DATA");
  int reads = 0;
  int running = 2;
  while (running > 0) {
    for (pid_t child : {first, second}) {
      int status = 0;
      if (child > 0 && waitpid(child, &status, WNOHANG) == child) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
        --running;
      }
    }
    const std::vector<uint8_t> bytes = FileBytes();
    ASSERT_EQ(bytes.size(), kBestPlayersFileSize) << "read " << reads;
    std::ofstream(reader.Path() / "DATA" / "one.cfg", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    BestPlayers table;
    uint8_t sound = 0;
    int32_t level = 0;
    LoadBestPlayers(table, sound, level, reader.Path(), random_, facts_);
    ASSERT_EQ(table.Slot(2).Name, "player 2") << "read " << reads << " gave the defaults";
    ASSERT_EQ(sound, 1);
    ++reads;
  }
  EXPECT_GT(reads, 10);
}

// What changes while the machine stays the same (an update of the system, a new host name, a
// disk grown, processors taken offline) keeps the table; each of these lost it for good before.
TEST_F(BestPlayersFile, TheTableOutlivesUpdatesAndRenamesOfTheMachine) {
  const struct {
    const char* what;
    std::function<void(SystemFacts&)> change;
  } cases[] = {
      {"kernel release", [](SystemFacts& f) { f.MajorVersion = 2, f.MinorVersion = 6; }},
      {"kernel build", [](SystemFacts& f) { f.BuildNumber = 113; }},
      {"host name", [](SystemFacts& f) { f.ComputerName = "renamed"; }},
      {"disk size", [](SystemFacts& f) { f.SystemDiskBytes *= 2, f.GameDiskBytes = 5; }},
      {"processors online", [](SystemFacts& f) { f.NumberOfProcessors = 1; }},
  };
  for (const auto& c : cases) {
    SaveOwnTable();
    c.change(facts_);
    table_ = BestPlayers{};
    Load();
    EXPECT_EQ(table_.Slot(1).Name, "player 1") << c.what;
    EXPECT_FALSE(std::filesystem::exists(Aside())) << c.what;
    SetUp();
  }
  // Without a machine id, the host name stands for the machine.
  facts_.MachineIdKnown = false;
  SaveOwnTable();
  facts_.ComputerName = "renamed";
  Load();
  ExpectDefaults();
}

// A file the game wrote before the fingerprint changed is read as the player's own and
// rewritten with the new one, which reads back.
TEST_F(BestPlayersFile, AFileOfTheEarlierFingerprintStillLoads) {
  BestPlayers table = DefaultBestPlayers();
  table.Slot(1) = {"Old Timer", 777777, 9};
  WriteBytes(EncodeBestPlayersFile(table, 1, 5, random_, BuildEarlierFingerprint(facts_)));
  Load();
  EXPECT_EQ(table_.Slot(1).Name, "old timer");
  EXPECT_EQ(level_, 5);
  const std::vector<uint8_t> bytes = FileBytes();
  const std::string now = BuildFingerprint(facts_);
  EXPECT_EQ(std::string(bytes.begin() + 466, bytes.begin() + 466 + bytes[465]), now);
  EXPECT_NE(now, BuildEarlierFingerprint(facts_));
  table_ = BestPlayers{};
  Load();
  EXPECT_EQ(table_.Slot(1).Name, "old timer");
}

// A file that is not the player's is moved aside once, never overwritten; a later foreign file
// replaces the one kept aside (the newest is kept), and the player's own file is never moved.
TEST_F(BestPlayersFile, AForeignFileIsMovedAsideOnceKeepingTheNewest) {
  SystemFacts elsewhere = facts_;
  elsewhere.CurrentDirectory = "/somewhere/else";
  BestPlayers theirs = DefaultBestPlayers();
  theirs.Slot(1) = {"First Owner", 500000, 3};
  const std::vector<uint8_t> first =
      EncodeBestPlayersFile(theirs, 1, 2, random_, BuildFingerprint(elsewhere));
  WriteBytes(first);
  const BestPlayersSave save = Load();
  ExpectDefaults();
  EXPECT_EQ(save.setAside, Aside());
  EXPECT_TRUE(save.written.Written());
  EXPECT_EQ(ReadFileBytes(Aside(), kMaxBestPlayersFileBytes), first);
  // Saving again moves nothing: the file is the player's now.
  table_.Slot(10) = {"Me", 1, 1};
  EXPECT_TRUE(
      SortBestPlayers(table_, sound_, level_, folder_.Path(), random_, facts_).setAside.empty());
  EXPECT_EQ(ReadFileBytes(Aside(), kMaxBestPlayersFileBytes), first);

  theirs.Slot(1).Name = "Second Owner";
  const std::vector<uint8_t> second =
      EncodeBestPlayersFile(theirs, 1, 2, random_, BuildFingerprint(elsewhere));
  WriteBytes(second);
  EXPECT_EQ(Load().setAside, Aside());
  EXPECT_EQ(ReadFileBytes(Aside(), kMaxBestPlayersFileBytes), second);
}

// Two games in one folder, each with its table in memory: whatever one files, the other's next
// save keeps, and the switch and level saved are those of the game that saves.
TEST_F(BestPlayersFile, TwoGamesInOneFolderKeepEachOthersResults) {
  BestPlayers first, second;
  uint8_t firstSound = 0, secondSound = 0;
  int32_t firstLevel = 0, secondLevel = 0;
  LoadBestPlayers(first, firstSound, firstLevel, folder_.Path(), random_, facts_);
  LoadBestPlayers(second, secondSound, secondLevel, folder_.Path(), random_, facts_);
  for (int result = 1; result <= 6; ++result) {
    first.Slot(10) = {"First " + std::to_string(result), 200000 + result, result};
    EXPECT_EQ(SortBestPlayers(first, firstSound, firstLevel, folder_.Path(), random_, facts_).rank,
              1);
  }
  // The second game toggles its sound: it saves its old table, which once wiped the six.
  secondSound = 1;
  secondLevel = 4;
  const BestPlayersSave save =
      SortBestPlayers(second, secondSound, secondLevel, folder_.Path(), random_, facts_);
  EXPECT_TRUE(save.written.Written()) << save.written.error;
  EXPECT_EQ(second.Slot(1).Name, "first 6") << "the second game sees the results too";
  Load();
  for (int slot = 1; slot <= 6; ++slot)
    EXPECT_EQ(table_.Slot(slot).Name, "first " + std::to_string(7 - slot)) << slot;
  EXPECT_EQ(table_.Slot(7).Name, "mira holt");
  EXPECT_EQ(sound_, 1);
  EXPECT_EQ(level_, 4);
  // And the second game's own result, filed later, joins the first game's at its next save, below
  // the equal score that was there first.
  second.Slot(10) = {"Second", 200003, 2};
  EXPECT_EQ(SortBestPlayers(second, secondSound, secondLevel, folder_.Path(), random_, facts_).rank,
            5);
  first.Slot(10).Name = "First 7";
  SortBestPlayers(first, firstSound, firstLevel, folder_.Path(), random_, facts_);
  EXPECT_EQ(first.Slot(4).Name, "First 3");
  EXPECT_EQ(first.Slot(5).Name, "second");
  EXPECT_EQ(first.Slot(10).Name, "First 7");
}

}  // namespace
}  // namespace kv
