#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "editor/level_checker.h"

namespace kv {

// The desktop's check: each level is searched on a thread of its own with a game of its own
// (its own pictures, sounds, generator and best-players file in a private folder), so that
// nothing the search touches is touched by the thread that draws. A check started while one
// runs tells the old one to stop; its thread ends soon after and is joined once it has.
class ThreadChecker final : public LevelChecker {
 public:
  explicit ThreadChecker(std::filesystem::path gameFolder);
  ~ThreadChecker() override;
  ThreadChecker(const ThreadChecker&) = delete;
  ThreadChecker& operator=(const ThreadChecker&) = delete;

  void Start(const LevelPack& pack) override;
  std::optional<SolvedLevel> Poll() override;

  // Checks told to stop whose threads have not been joined yet.
  size_t Stopping() const { return stopping_.size(); }

 private:
  struct Check;
  void JoinStopped();

  std::filesystem::path gameFolder_;
  std::unique_ptr<Check> running_;
  std::vector<std::unique_ptr<Check>> stopping_;
};

}  // namespace kv
