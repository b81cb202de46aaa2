#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>

namespace kv {

namespace {

constexpr double kTickMs = 55.0;
constexpr const char* kFloorName = "memcpy_screen";

}  // namespace

void RatioReporter::Keep(const std::string& name, double milliseconds) {
  const auto row =
      std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.name == name; });
  if (row == rows_.end())
    rows_.push_back({name, milliseconds});
  else
    row->milliseconds = milliseconds;
}

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !median) continue;
    const double ms =
        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
    // A median replaces the single runs before it; a single run stands until then.
    Keep(run.run_name.function_name, ms);
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  const auto floor =
      std::find_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.name == kFloorName; });
  std::printf("\n%-24s %12s %12s %12s\n", "benchmark", "ms", "% of tick", "x memcpy");
  for (const Row& row : rows_) {
    std::printf("%-24s %12.4f %12.3f", row.name.c_str(), row.milliseconds,
                100.0 * row.milliseconds / kTickMs);
    if (floor != rows_.end() && floor->milliseconds > 0)
      std::printf(" %12.1f\n", row.milliseconds / floor->milliseconds);
    else
      std::printf(" %12s\n", "-");
  }
  std::fflush(stdout);
}

}  // namespace kv
