// The best-players file as a player may find it or lose it: damaged, written elsewhere, made
// read-only, in a read-only folder, on a full disk, or cut off by a kill in the middle of a save.
// The game runs on in every case, and a table that was saved is never lost.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <chrono>
#include <random>
#include <thread>

#include "base/file_bytes.h"
#include "base/replace_file.h"
#include "faults/game_folder_run.h"
#include "persist/best_players_file.h"
#include "persist/sort_best_players.h"
#include "platform/system_facts.h"

namespace kv {
namespace {

using testing::GameFolderRun;
namespace fs = std::filesystem;

// Title, start page, menu; the sound switched on (saved), then Exit (saved again).
constexpr const char* kSoundOnAndExit =
    "0 press Space\n1 press Space\n"
    "2 down Down\n3 up Down\n3 down Down\n4 up Down\n4 down Down\n5 up Down\n5 down Down\n"
    "6 up Down\n6 press Space\n"   // Sound on
    "7 press E\n8 press Space\n";  // Exit

// A table unlike the defaults, as this machine saves it for the folder.
class BestPlayersFaults : public GameFolderRun {
 protected:
  BestPlayersFaults() { fs::create_directories(Data()); }

  BestPlayers OwnTable() const {
    BestPlayers table;
    for (int slot = 1; slot <= kBestPlayerSlots; ++slot)
      table.Slot(slot) = {"Rhea " + std::to_string(slot), 900000 - slot * 1000, 3};
    return table;
  }
  void SaveTable(const BestPlayers& table, uint8_t sound) const {
    Random random;
    SaveBestPlayers(table, sound, 4, Folder(), random, ReadLinuxSystemFacts(Folder()));
  }
  std::vector<uint8_t> FileBytes() const {
    return ReadFileBytes(BestPlayersFile(), kMaxBestPlayersFileBytes)
        .value_or(std::vector<uint8_t>{});
  }
  // What the game reads from the folder now (it then saves again, as at every start).
  BestPlayers LoadTable(uint8_t& sound) const {
    BestPlayers table;
    int32_t level = 0;
    Random random;
    LoadBestPlayers(table, sound, level, Folder(), random, ReadLinuxSystemFacts(Folder()));
    return table;
  }
  static bool IsOwnTable(const BestPlayers& table) { return table.Slot(1).Name == "rhea 1"; }
};

TEST_F(BestPlayersFaults, ADamagedFileGivesTheDefaultsAndIsWrittenAfresh) {
  std::vector<uint8_t> noise(720);
  std::mt19937 generator(3);
  for (uint8_t& byte : noise) byte = static_cast<uint8_t>(generator());
  work_.Write("game/DATA/one.cfg", noise);
  const nlohmann::json end = Run(kSoundOnAndExit);
  EXPECT_TRUE(HasBestPlayer(end, "Mira Holt")) << end;
  EXPECT_TRUE(Terminated(end)) << end;
  uint8_t sound = 0;
  LoadTable(sound);
  EXPECT_EQ(sound, 1) << "the switch saved on Exit reads back";
}

TEST_F(BestPlayersFaults, AFileFromAnotherFolderGivesTheDefaults) {
  // The game folder copied from elsewhere, its file with it.
  const fs::path elsewhere = work_.Path() / "elsewhere";
  fs::create_directories(elsewhere / "DATA");
  Random random;
  SaveBestPlayers(OwnTable(), 1, 4, elsewhere, random, ReadLinuxSystemFacts(elsewhere));
  fs::copy_file(elsewhere / "DATA" / "one.cfg", BestPlayersFile());
  const nlohmann::json end =
      Run("0 press Space\n1 press Space\n2 state " + (work_.Path() / "x.json").string() + "\n");
  EXPECT_TRUE(HasBestPlayer(end, "Mira Holt")) << end;
  EXPECT_EQ(end.at("SoundEnabled"), false);
}

TEST_F(BestPlayersFaults, AReadOnlyFileKeepsItsTableAndTheGameRuns) {
  SaveTable(OwnTable(), 0);
  const std::vector<uint8_t> before = FileBytes();
  // Only the file says no: its folder is open to everyone.
  fs::permissions(Data(), fs::perms::all);
  fs::permissions(BestPlayersFile(), fs::perms::owner_read | fs::perms::others_read);
  EXPECT_EQ(RunAsPlayer([&] { return HasBestPlayer(Run(kSoundOnAndExit), "rhea 1") ? 0 : 1; }), 0);
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(BestPlayersFaults, AReadOnlyFolderKeepsTheTableAndTheGameRuns) {
  SaveTable(OwnTable(), 0);
  const std::vector<uint8_t> before = FileBytes();
  fs::permissions(Folder(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(Data(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  EXPECT_EQ(RunAsPlayer([&] { return Terminated(Run(kSoundOnAndExit)) ? 0 : 1; }), 0);
  fs::permissions(Data(), fs::perms::owner_all);
  EXPECT_EQ(FileBytes(), before);
  for (const fs::directory_entry& entry : fs::directory_iterator(Data()))
    EXPECT_TRUE(entry.path().filename() == "one.cfg" || entry.path().filename() == "one.cfg.lock")
        << entry.path();
}

// The game folder on a small file system of its own that is then filled up: every save of the
// run fails, the file on the disk stays the old table, and once there is room again the next
// save goes through. As root this is a real tmpfs; otherwise a file-size limit in a child
// process stands in for the full disk.
class DiskFull : public BestPlayersFaults {
 protected:
  void SetUp() override {
    mounted_ =
        geteuid() == 0 && mount("kvfull", Folder().c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    fs::create_directories(Data());
  }
  void TearDown() override {
    if (mounted_) umount2(Folder().c_str(), MNT_DETACH);
  }
  // Fills the file system until a write fails; the filler is removed by Free().
  void Fill() const {
    const int fd = open((Folder() / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::vector<char> block(512, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    close(fd);
  }
  void Free() const { fs::remove(Folder() / "filler"); }
  bool mounted_ = false;
};

TEST_F(DiskFull, TheOldTableSurvivesEverySaveOfTheRun) {
  SaveTable(OwnTable(), 0);
  const std::vector<uint8_t> before = FileBytes();
  if (mounted_) {
    Fill();
    ASSERT_FALSE(ReplaceFileBytes(Folder() / "probe", std::vector<uint8_t>(1024)).Written())
        << "not full";
    EXPECT_TRUE(Terminated(Run(kSoundOnAndExit)));
  } else {
    EXPECT_EQ(RunAsPlayer([&] {
                signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{300, RLIM_INFINITY};
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
                return Terminated(Run(kSoundOnAndExit)) ? 0 : 1;
              }),
              0);
  }
  EXPECT_EQ(FileBytes(), before);
  uint8_t sound = 9;
  Free();
  EXPECT_TRUE(IsOwnTable(LoadTable(sound)));
  EXPECT_EQ(sound, 0);
  // Room again: the sound switched on is saved.
  Run(kSoundOnAndExit);
  LoadTable(sound);
  EXPECT_EQ(sound, 1);
}

// A kill -9 at any moment of a save leaves the old table or the new one, never neither: a child
// saves the table again and again, the sound switch alternating, until it is killed at a
// random moment.
TEST_F(BestPlayersFaults, AKillDuringASaveLeavesTheOldOrTheNewTable) {
  const BestPlayers table = OwnTable();
  SaveTable(table, 0);
  std::mt19937 generator(20261215);
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      BestPlayers saving = table;
      Random random;
      uint8_t sound = 0;
      int32_t level = 4;
      const SystemFacts facts = ReadLinuxSystemFacts(Folder());
      for (;;) {
        sound = static_cast<uint8_t>(1 - sound);
        SortBestPlayers(saving, sound, level, Folder(), random, facts);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(generator() % 30000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
    const std::vector<uint8_t> bytes = FileBytes();
    ASSERT_EQ(bytes.size(), kBestPlayersFileSize) << "round " << round;
    uint8_t sound = 9;
    ASSERT_TRUE(IsOwnTable(LoadTable(sound))) << "round " << round;
    EXPECT_LE(sound, 1);
  }
}

}  // namespace
}  // namespace kv
