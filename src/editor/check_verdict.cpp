/*
 * Puts the outcome of a level check into one line of text, chosen by the reason the search
 * stopped.
 */
#include "editor/check_verdict.h"

#include "platform/frame_period.h"

namespace kv {

namespace {

// Only a count of exactly 1 goes without the "s", so zero reads "0 moves".
std::string Count(int64_t count, const std::string& unit) {
  return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

}  // namespace

int64_t WalkthroughSeconds(const Walkthrough& walkthrough) {
  // Adding 500 before the whole-number division rounds to the nearest second: frame 100 is 5500
  // ms, and 6000 / 1000 gives 6.
  return (walkthrough.completionFrame * kFramePeriodMs + 500) / 1000;
}

std::string VerdictText(const SolvedLevel& solved) {
  const Walkthrough& walkthrough = solved.walkthrough;
  switch (walkthrough.stop) {
    case Walkthrough::Stop::kFound:
      return "solvable in " + Count(WalkthroughSeconds(walkthrough), "second") + ", " +
             Count(static_cast<int64_t>(walkthrough.holds.size()), "move");
    case Walkthrough::Stop::kNoWay:
      return "not solvable. every way falls or runs out of time";
    case Walkthrough::Stop::kSituations:
      return "no walkthrough found within " + std::to_string(solved.used.maxSituations) +
             " situations";
    // Leaves the switch for the return below it, so the function still returns a text for a value
    // no case lists.
    case Walkthrough::Stop::kClock:
      break;
  }
  return "no walkthrough found within " + std::to_string(static_cast<int>(kLevelCpuBudgetSeconds)) +
         " seconds of search";
}

}  // namespace kv
