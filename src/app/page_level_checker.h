#pragma once
#include <optional>

#include "editor/level_checker.h"

namespace kv {

// The page's level checker: the solver runs in a Web Worker of its own (korvane2-check.js),
// so that the page draws on while it searches. Start posts the pack's text to the worker; Poll
// takes its verdict line once it has come. A worker that fails (it could not load, it ran out
// of memory) gives a verdict of no way found, its search stopped.
class PageLevelChecker : public LevelChecker {
 public:
  void Start(const LevelPack& pack) override;
  std::optional<SolvedLevel> Poll() override;

 private:
  int asked_ = 0;     // the number of the last check started
  int answered_ = 0;  // the number of the last check whose verdict was taken
};

}  // namespace kv
