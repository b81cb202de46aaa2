/*
 * Matches verdicts to requests by number: Start raises asked_ and sends it with the pack's text,
 * and Poll asks only for that number, so after two quick starts the first verdict is never taken.
 */
#include "app/page_level_checker.h"

#include <string>

#include "game/level_pack_writer.h"
#include "solver/solved_level_text.h"

// The page's side of the checker (page_editor_library.js).
extern "C" {
void kv_page_check_start(const char* packText, int id);
int kv_page_check_length(int id);
void kv_page_check_copy(int id, char* buffer, int size);
}

namespace kv {

void PageLevelChecker::Start(const LevelPack& pack) {
  ++asked_;
  kv_page_check_start(WriteLevelPack(pack).c_str(), asked_);
}

std::optional<SolvedLevel> PageLevelChecker::Poll() {
  if (asked_ == answered_) return std::nullopt;
  const int length = kv_page_check_length(asked_);
  if (length < 0) return std::nullopt;
  answered_ = asked_;
  // The extra byte leaves room for a closing zero: a length of 40 gets a buffer of 41, cut back to
  // 40 below.
  std::string line(static_cast<size_t>(length) + 1, '\0');
  kv_page_check_copy(asked_, line.data(), length + 1);
  line.resize(static_cast<size_t>(length));
  if (std::optional<SolvedLevel> solved = ReadSolvedLevel(line)) return solved;
  SolvedLevel failed;
  failed.walkthrough.stop = Walkthrough::Stop::kClock;
  return failed;
}

}  // namespace kv
