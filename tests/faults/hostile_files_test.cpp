// Files planted in DATA in place of a picture, the sound bank or the best-players file: a pipe
// nobody writes to, a link to an endless device, a file of holes far larger than its kind can
// be. Each counts as missing: start-up neither waits nor fills the memory, and the game runs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "faults/game_folder_run.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

enum class Plant { kPipe, kEndlessDevice, kHugeSparseFile };

struct HostileCase {
  const char* file;
  Plant plant;
};

class HostileFile : public testing::GameFolderRun,
                    public ::testing::WithParamInterface<HostileCase> {
 protected:
  void PlantIt(const fs::path& path, Plant plant) {
    fs::remove(path);
    switch (plant) {
      case Plant::kPipe:
        ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
        break;
      case Plant::kEndlessDevice:
        fs::create_symlink("/dev/zero", path);
        break;
      case Plant::kHugeSparseFile:
        work_.Write(fs::relative(path, work_.Path()).string(), {});
        fs::resize_file(path, uint64_t{8} << 30);
        break;
    }
  }
  // Runs the walk in a child and gives it a minute: a start-up that blocks never ends, one that
  // reads an endless file runs out of memory.
  int RunBounded(const std::string& script) {
    const pid_t child = fork();
    if (child == 0) {
      const nlohmann::json end = Run(script);
      _exit(end.value("GameState", -9) == 2 && end.contains("Terminated") && !Terminated(end) ? 0
                                                                                              : 1);
    }
    for (int waited = 0; waited < 600; ++waited) {
      int status = 0;
      if (waitpid(child, &status, WNOHANG) == child)
        return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return 99;  // still waiting after a minute
  }
};

TEST_P(HostileFile, CountsAsMissingAndTheGameRuns) {
  CopyBuiltData();
  PlantIt(Data() / GetParam().file, GetParam().plant);
  // Title, start page, menu; a game started and ended with E; back in the menu.
  EXPECT_EQ(RunBounded("0 press Space\n1 press Space\n2 press Space\n4 down Right\n8 up Right\n"
                       "10 press E\n12 state " +
                       (work_.Path() / "end.json").string() + "\n"),
            0);
}

INSTANTIATE_TEST_SUITE_P(InDATA, HostileFile,
                         ::testing::Values(HostileCase{"Field9.bg", Plant::kPipe},
                                           HostileCase{"one.sf", Plant::kPipe},
                                           HostileCase{"one.cfg", Plant::kPipe},
                                           HostileCase{"FNT6SWB.cnz", Plant::kEndlessDevice},
                                           HostileCase{"one.sf", Plant::kEndlessDevice},
                                           HostileCase{"one.cfg", Plant::kEndlessDevice},
                                           HostileCase{"Menu_BG7.bg", Plant::kHugeSparseFile},
                                           HostileCase{"one.sf", Plant::kHugeSparseFile},
                                           HostileCase{"one.cfg", Plant::kHugeSparseFile}));

}  // namespace
}  // namespace kv
