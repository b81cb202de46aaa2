#pragma once
#include <optional>

#include "game/level_pack.h"
#include "solver/solve_plan.h"

namespace kv {

// Judges a level away from the thread that draws the editor, so that the screen never freezes
// while the solver searches: the desktop runs the search on a thread of its own, the page in a
// Web Worker. The editor starts a check and asks once a frame whether the verdict is in.
class LevelChecker {
 public:
  virtual ~LevelChecker() = default;
  // Begins judging the first level of `pack` as the solver judges a level of a pack; a check
  // still running is forgotten (its verdict never comes).
  virtual void Start(const LevelPack& pack) = 0;
  // The verdict of the last check started, once, when it is in; nothing before and after.
  virtual std::optional<SolvedLevel> Poll() = 0;
};

}  // namespace kv
