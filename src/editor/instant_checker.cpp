/*
 * Holds the latest pack until a poll, which uses it up and answers with the finished verdict; a
 * second start before that simply replaces the first.
 */
#include "editor/instant_checker.h"

#include <utility>

#include "solver/check_search.h"

namespace kv {

InstantChecker::InstantChecker(std::filesystem::path gameFolder)
    : gameFolder_(std::move(gameFolder)) {}

void InstantChecker::Start(const LevelPack& pack) { waiting_ = pack; }

std::optional<SolvedLevel> InstantChecker::Poll() {
  if (!waiting_) return std::nullopt;
  const SearchOptions options = CheckSearch(gameFolder_, *waiting_, saves_.Path());
  waiting_.reset();
  return SolveLevel(options);
}

}  // namespace kv
