#pragma once
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace kv {

// The console report, followed by a table of every benchmark's wall time per run with its
// ratio to the game's 55 ms tick and to one copy of the screen (memcpy_screen). With
// repetitions, the table takes each benchmark's median.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;

 private:
  struct Row {
    std::string name;
    double milliseconds;
  };
  void Keep(const std::string& name, double milliseconds);

  std::vector<Row> rows_;
};

}  // namespace kv
