#pragma once
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace kv {

// The console report, followed by a table of every benchmark's time per run, wall clock and
// CPU, with the CPU time's ratio to the game's 55 ms tick and to one copy of the screen
// (memcpy_screen). The CPU time is the one compared: on a shared machine the wall clock also
// counts the other programs' turns. With repetitions, the table takes each median.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;

 private:
  struct Row {
    std::string name;
    double wallMs;
    double cpuMs;
  };
  void Keep(const Row& row);

  std::vector<Row> rows_;
};

}  // namespace kv
