/*
 * Gathers one row per function name while the console report prints, then adds the table of ratios
 * when the runs are over. ReportRuns turns each accepted run into milliseconds, Keep stores it or
 * overwrites the row of that name, and Finalize divides by the tick and by the floor's row.
 */
#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>

namespace kv {

namespace {

constexpr double kTickMs = 55.0;
// Compared with function_name, which lacks the "/real_time" that UseRealTime adds to the printed
// name.
constexpr const char* kFloorName = "memcpy_screen";

}  // namespace

void RatioReporter::Keep(const Row& row) {
  const auto kept =
      std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.name == row.name; });
  if (kept == rows_.end())
    rows_.push_back(row);
  else
    *kept = row;
}

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !median) continue;
    // The multiplier is units per second: for nanoseconds 1e3 / 1e9 = 1e-6, so 55,000,000 ns gives
    // 55 ms.
    const double toMs = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    // A median replaces the single runs before it; a single run stands until then.
    Keep({run.run_name.function_name, run.GetAdjustedRealTime() * toMs,
          run.GetAdjustedCPUTime() * toMs});
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  const auto floor =
      std::find_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.name == kFloorName; });
  std::printf("\n%-24s %10s %10s %10s %10s\n", "benchmark", "wall ms", "cpu ms", "% of tick",
              "x memcpy");
  for (const Row& row : rows_) {
    std::printf("%-24s %10.4f %10.4f %10.3f", row.name.c_str(), row.wallMs, row.cpuMs,
                100.0 * row.cpuMs / kTickMs);
    if (floor != rows_.end() && floor->cpuMs > 0)
      std::printf(" %10.1f\n", row.cpuMs / floor->cpuMs);
    else
      std::printf(" %10s\n", "-");
  }
  std::fflush(stdout);
}

}  // namespace kv
