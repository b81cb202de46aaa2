// Saving a file whole in a folder where anything may have been planted: links and folders under
// the names a save might use, leftovers of a killed save, a folder that refuses new files, and a
// second process saving the same file.
#include "base/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

#include "base/file_bytes.h"
#include "support/run_as_player.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

const std::vector<uint8_t> kOld(720, 'o');
const std::vector<uint8_t> kNew(720, 'n');

class ReplaceFile : public ::testing::Test {
 protected:
  ReplaceFile() { fs::create_directories(Data()); }
  fs::path Data() const { return work_.Path() / "DATA"; }
  fs::path File() const { return Data() / "one.cfg"; }
  fs::path Outside() const { return work_.Path() / "victim.txt"; }
  static std::vector<uint8_t> Bytes(const fs::path& path) {
    return ReadFileBytes(path, 1 << 20).value_or(std::vector<uint8_t>{});
  }
  // What the folder holds besides the file and its lock.
  std::vector<std::string> Strays() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Data())) {
      const std::string name = entry.path().filename().string();
      if (name != "one.cfg" && name != "one.cfg.lock") names.push_back(name);
    }
    return names;
  }
  TempFolder work_;
};

// Links planted where a save of a fixed name would write: the save never writes through them,
// the file outside stays as it was, and the saved file is a plain file.
TEST_F(ReplaceFile, PlantedLinksAreNeverFollowed) {
  const struct {
    const char* name;  // planted in DATA
    const char* target;
  } cases[] = {
      {"one.cfg.new", "../victim.txt"},  // the old fixed temporary
      {"one.cfg.new", "one.cfg"},        // a temporary pointing back at the file
      {"one.cfg", "../victim.txt"},      // the file itself a link
      {"one.cfg.lock", "../victim.txt"}, {"one.cfg.save-AAAAAA", "../victim.txt"},
  };
  for (const auto& c : cases) {
    fs::remove_all(Data());
    fs::create_directories(Data());
    work_.Write("victim.txt", kOld);
    if (std::string(c.name) != "one.cfg") work_.Write("DATA/one.cfg", kOld);
    fs::create_symlink(c.target, Data() / c.name);
    const FileWriteResult result = ReplaceFileBytes(File(), kNew);
    EXPECT_TRUE(result.Written()) << c.name << ": " << result.error;
    EXPECT_EQ(Bytes(Outside()), kOld) << c.name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File()))) << c.name;
    EXPECT_EQ(Bytes(File()), kNew) << c.name;
    // A second save goes through as well: nothing was left broken.
    EXPECT_TRUE(ReplaceFileBytes(File(), kOld).Written()) << c.name;
    EXPECT_EQ(Bytes(File()), kOld) << c.name;
  }
}

TEST_F(ReplaceFile, FoldersUnderTemporaryNamesBlockNothing) {
  for (const char* name : {"one.cfg.new", "one.cfg.save-AAAAAA", "one.cfg.save-zzzzzz"})
    fs::create_directories(Data() / name / "inside");
  for (int save = 0; save < 20; ++save) {
    const std::vector<uint8_t> bytes(720, static_cast<uint8_t>(save));
    ASSERT_TRUE(ReplaceFileBytes(File(), bytes).Written()) << save;
    ASSERT_EQ(Bytes(File()), bytes) << save;
  }
  EXPECT_TRUE(fs::is_directory(Data() / "one.cfg.save-AAAAAA" / "inside"));
}

// A save killed before its rename leaves its temporary behind; the next save never writes into
// it and clears it away, and every save has a temporary of its own.
TEST_F(ReplaceFile, ALeftoverTemporaryIsNeitherReusedNorKept) {
  work_.Write("DATA/one.cfg", kOld);
  const fs::path leftover = work_.Write("DATA/one.cfg.save-k1Ll3d", std::vector<uint8_t>(300, 'x'));
  ASSERT_TRUE(ReplaceFileBytes(File(), kNew).Written());
  EXPECT_EQ(Bytes(File()), kNew);
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_EQ(Strays(), std::vector<std::string>{});
  // The mode of a file the game writes, whatever the temporary was made with.
  struct stat status {};
  ASSERT_EQ(stat(File().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST_F(ReplaceFile, AFileThatIsNotRegularIsLeftAndNothingWaits) {
  // A pipe nobody reads (refused when opened) and a device node that opens for writing (the
  // null device: refused once opened and seen not to be a file).
  const std::pair<const char*, std::function<int(const char*)>> planted[] = {
      {"a pipe", [](const char* path) { return mkfifo(path, 0666); }},
      {"a device", [](const char* path) { return mknod(path, S_IFCHR | 0666, makedev(1, 3)); }},
  };
  for (const auto& [what, plant] : planted) {
    SCOPED_TRACE(what);
    fs::remove(File());
    if (plant(File().c_str()) != 0) {
      ASSERT_STREQ(what, "a device") << std::strerror(errno);
      continue;  // making device nodes takes a privilege a player's machine may not give
    }
    const auto start = std::chrono::steady_clock::now();
    const FileWriteResult result = ReplaceFileBytes(File(), kNew);
    EXPECT_FALSE(result.Written());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(fs::status(File()).type(),
              std::string_view(what) == "a pipe" ? fs::file_type::fifo : fs::file_type::character);
    EXPECT_EQ(Strays(), std::vector<std::string>{});
  }
}

// A folder that takes no new file, holding a file the player may write: the file is written in
// place, cut to the new length; with the file read-only too, nothing can be written and the
// result says so.
TEST_F(ReplaceFile, AReadOnlyFolderWithAWritableFileIsWrittenInPlace) {
  work_.Write("DATA/one.cfg", std::vector<uint8_t>(900, 'o'));
  fs::permissions(work_.Path(), fs::perms::all);
  fs::permissions(File(), fs::perms::all);
  fs::permissions(Data(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  EXPECT_EQ(testing::RunInChild([&] { return ReplaceFileBytes(File(), kNew).Written() ? 0 : 1; }),
            0);
  EXPECT_EQ(Bytes(File()), kNew);

  fs::permissions(File(), fs::perms::owner_read | fs::perms::others_read);
  EXPECT_EQ(testing::RunInChild([&] {
              const FileWriteResult result = ReplaceFileBytes(File(), kOld);
              return result.outcome == FileWriteResult::Outcome::kNotWritable ? 0 : 1;
            }),
            0);
  EXPECT_EQ(Bytes(File()), kNew);
  fs::permissions(Data(), fs::perms::owner_all);
}

// Another process holds the lock for a moment: the save waits for it and then goes through;
// held past the wait, the save gives up with the file untouched and says why.
TEST_F(ReplaceFile, ASaveWaitsForTheLockAndGivesUpOnlyAfterTheWait) {
  work_.Write("DATA/one.cfg", kOld);
  ASSERT_TRUE(ReplaceFileBytes(File(), kOld).Written());  // the lock file exists now
  for (const int holdMs : {300, kSaveLockWaitMs + 800}) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
      const int fd = open((Data() / "one.cfg.lock").c_str(), O_RDONLY);
      flock(fd, LOCK_EX);
      (void)!write(ready[1], "x", 1);
      usleep(static_cast<useconds_t>(holdMs) * 1000);
      _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    const auto start = std::chrono::steady_clock::now();
    const FileWriteResult result = ReplaceFileBytes(File(), kNew);
    const auto waited = std::chrono::steady_clock::now() - start;
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    if (holdMs < kSaveLockWaitMs) {
      EXPECT_TRUE(result.Written()) << result.error;
      EXPECT_GE(waited, std::chrono::milliseconds(200));
      EXPECT_EQ(Bytes(File()), kNew);
      ASSERT_TRUE(ReplaceFileBytes(File(), kOld).Written());
    } else {
      EXPECT_EQ(result.outcome, FileWriteResult::Outcome::kLocked);
      EXPECT_GE(waited, std::chrono::milliseconds(kSaveLockWaitMs));
      EXPECT_EQ(Bytes(File()), kOld);
    }
  }
}

// The lock is ours alone: made readable by its owner only (an older lock open to every reader is
// narrowed), so another user cannot open it to hold it; and a lock file another user planted is
// passed over, never waited for.
TEST_F(ReplaceFile, AnotherUserCanNeitherHoldNorPlantTheLock) {
  const fs::path lock = Data() / "one.cfg.lock";
  work_.Write("DATA/one.cfg.lock", {});
  fs::permissions(lock, fs::perms(0644));
  ASSERT_TRUE(ReplaceFileBytes(File(), kOld).Written());
  struct stat status {};
  ASSERT_EQ(stat(lock.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  fs::permissions(work_.Path(), fs::perms::all);
  fs::permissions(Data(), fs::perms::all);
  EXPECT_EQ(testing::RunInChild([&] { return open(lock.c_str(), O_RDONLY) < 0 ? 0 : 1; }), 0)
      << "another user opened the lock";

  if (geteuid() != 0) GTEST_SKIP() << "planting a lock of another user needs root";
  ASSERT_TRUE(fs::remove(lock));
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(90);
    const int fd = open(lock.c_str(), O_RDONLY | O_CREAT, 0644);
    flock(fd, LOCK_EX);
    (void)!write(ready[1], "x", 1);
    usleep(static_cast<useconds_t>(kSaveLockWaitMs + 1500) * 1000);
    _exit(0);
  }
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  const auto start = std::chrono::steady_clock::now();
  const FileWriteResult result = ReplaceFileBytes(File(), kNew);
  const auto took = std::chrono::steady_clock::now() - start;
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_TRUE(result.Written()) << result.error;
  EXPECT_LT(took, std::chrono::milliseconds(kSaveLockWaitMs / 2));
  EXPECT_EQ(Bytes(File()), kNew);
}

// The new bytes are made with the lock held, from the file as it is then; an update that finds
// nothing to write leaves the file as it was and its reason is the result.
TEST_F(ReplaceFile, AnUpdateSeesTheFileUnderTheLockAndMayRefuse) {
  work_.Write("DATA/one.cfg", kOld);
  const FileWriteResult merged = UpdateFileBytes(File(), [&](FileWriteResult&) {
    std::vector<uint8_t> bytes = Bytes(File());
    bytes.insert(bytes.end(), kNew.begin(), kNew.end());
    return std::optional(bytes);
  });
  ASSERT_TRUE(merged.Written()) << merged.error;
  EXPECT_EQ(Bytes(File()).size(), kOld.size() + kNew.size());
  const FileWriteResult refused =
      UpdateFileBytes(File(), [](FileWriteResult& refusal) -> std::optional<std::vector<uint8_t>> {
        refusal = {FileWriteResult::Outcome::kFailed, "not ours"};
        return std::nullopt;
      });
  EXPECT_EQ(refused.error, "not ours");
  EXPECT_EQ(Bytes(File()).size(), kOld.size() + kNew.size());
}

}  // namespace
}  // namespace kv
