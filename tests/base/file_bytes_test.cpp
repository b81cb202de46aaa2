// Reading a game file that is not what it should be: a pipe, a device, a folder, or far larger
// than its kind can be. Each is refused at once, before anything is read, and says why.
#include "base/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

TEST(FileBytes, ReadsARegularFileUpToItsLimit) {
  testing::TempFolder work;
  const std::vector<uint8_t> bytes(1000, 7);
  const fs::path file = work.Write("f", bytes);
  EXPECT_EQ(ReadFileBytes(file, 1000), bytes);
  fs::create_symlink(file, work.Path() / "link");
  EXPECT_EQ(ReadFileBytes(work.Path() / "link", 1000), bytes);
  std::string why;
  EXPECT_FALSE(ReadFileBytes(file, 999, &why));
  EXPECT_EQ(why, "larger than 999 bytes");
  EXPECT_EQ(ReadFileBytes(work.Write("empty", {}), 0), std::vector<uint8_t>{});
}

// A file may hold more than its size said when it was opened: it grew meanwhile, or it is one
// of the kernel's files, whose size is always 0. Everything is read, and the limit still holds.
TEST(FileBytes, ReadsPastTheSizeGivenAtOpeningUpToTheLimit) {
  const fs::path grown = "/proc/version";
  ASSERT_EQ(fs::file_size(grown), 0u) << "the kernel gives its files no size";
  std::ifstream in(grown, std::ios::binary);
  const std::vector<uint8_t> content((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
  ASSERT_GT(content.size(), 20u);
  EXPECT_EQ(ReadFileBytes(grown, content.size()), content);
  std::string why;
  EXPECT_FALSE(ReadFileBytes(grown, 20, &why));
  EXPECT_EQ(why, "larger than 20 bytes");
}

TEST(FileBytes, RefusesWhatIsNotARegularFileWithoutWaiting) {
  testing::TempFolder work;
  const fs::path fifo = work.Path() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  fs::create_directories(work.Path() / "folder");
  // An 8 GB file of holes: nothing on the disk, everything in its size.
  const fs::path sparse = work.Path() / "sparse";
  work.Write("sparse", {});
  fs::resize_file(sparse, uint64_t{8} << 30);
  const struct {
    fs::path path;
    const char* why;
  } cases[] = {
      {fifo, "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {work.Path() / "folder", "not a regular file"},
      {sparse, "larger than 67108864 bytes"},
      {work.Path() / "missing", "cannot open: No such file or directory"},
  };
  for (const auto& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    std::string why;
    EXPECT_FALSE(ReadFileBytes(c.path, uint64_t{64} << 20, &why)) << c.path;
    EXPECT_EQ(why, c.why) << c.path;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << c.path;
  }
}

}  // namespace
}  // namespace kv
