#include "editor/thread_checker.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include "editor/scratch_folder.h"
#include "solver/check_search.h"

namespace kv {

// One search and what it shares with the drawing thread: the stop flag it reads and the
// verdict it hands over, published by `done`. The search's options are its own copy.
struct ThreadChecker::Check {
  ScratchFolder saves;
  std::atomic<bool> stop{false};
  std::atomic<bool> done{false};
  SolvedLevel verdict;  // written by the search before `done`, read after it
  std::thread thread;

  Check(const std::filesystem::path& gameFolder, const LevelPack& pack) {
    SearchOptions options = CheckSearch(gameFolder, pack, saves.Path());
    options.stop = &stop;
    thread = std::thread([this, options = std::move(options)] {
      verdict = SolveLevel(options);
      done.store(true, std::memory_order_release);
    });
  }
  ~Check() {
    stop.store(true, std::memory_order_relaxed);
    thread.join();
  }
  Check(const Check&) = delete;
  Check& operator=(const Check&) = delete;

  bool Done() const { return done.load(std::memory_order_acquire); }
};

ThreadChecker::ThreadChecker(std::filesystem::path gameFolder)
    : gameFolder_(std::move(gameFolder)) {}

// Each check still searching is told to stop and waited for: a search ends within about a
// thousandth of its situations.
ThreadChecker::~ThreadChecker() = default;

void ThreadChecker::Start(const LevelPack& pack) {
  JoinStopped();
  if (running_) {
    running_->stop.store(true, std::memory_order_relaxed);
    stopping_.push_back(std::move(running_));
  }
  running_ = std::make_unique<Check>(gameFolder_, pack);
}

std::optional<SolvedLevel> ThreadChecker::Poll() {
  JoinStopped();
  if (!running_ || !running_->Done()) return std::nullopt;
  SolvedLevel verdict = std::move(running_->verdict);
  running_.reset();
  return verdict;
}

void ThreadChecker::JoinStopped() {
  std::erase_if(stopping_, [](const std::unique_ptr<Check>& check) { return check->Done(); });
}

}  // namespace kv
