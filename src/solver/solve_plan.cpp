#include "solver/solve_plan.h"

#include <ctime>

namespace kv {

namespace {

struct Attempt {
  int32_t greed;
  bool keepCrumblingFloor;
  int64_t maxSituations;
};

// Cheapest first: the plain search finds the quickest way on most levels within its bound.
constexpr Attempt kAttempts[] = {
    {0, false, 25'000},  {0, true, 25'000},  {1, true, 150'000},
    {1, false, 150'000}, {4, true, 600'000}, {4, false, 3'000'000},
};

double CpuSeconds(std::clock_t from) {
  return static_cast<double>(std::clock() - from) / CLOCKS_PER_SEC;
}

}  // namespace

SolvedLevel SolveLevel(const SearchOptions& options, double cpuBudgetSeconds) {
  const std::clock_t start = std::clock();
  SolvedLevel solved;
  for (const Attempt& attempt : kAttempts) {
    const double left = cpuBudgetSeconds - CpuSeconds(start);
    if (left <= 0) break;
    if (options.stop != nullptr && options.stop->load(std::memory_order_relaxed)) break;
    SearchOptions tried = options;
    tried.greed = attempt.greed;
    tried.keepCrumblingFloor = attempt.keepCrumblingFloor;
    tried.maxSituations = attempt.maxSituations;
    tried.maxCpuSeconds = left;
    solved.walkthrough = SearchLevel(tried);
    solved.used = tried;
    // A search that ran out of ways has seen every way its settings allow: a wider one may
    // still find one, so the next is tried all the same.
    if (solved.walkthrough.found) break;
  }
  solved.cpuSeconds = CpuSeconds(start);
  return solved;
}

}  // namespace kv
