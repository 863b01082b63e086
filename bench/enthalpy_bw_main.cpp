// The main of the single-phase benchmarks: besides its own time, every run is labelled with
// its CPU time in units of one EnthalpyBW(1) timed in the same run, since this machine is
// shared and only ratios carry over. The runs are held until all are done, so the order in
// which benchmarks were registered does not matter.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "equations/equations.h"

namespace mirelt {
namespace {

constexpr char kReferenceName[] = "EnthalpyBW/1MPa";

void BM_Reference(benchmark::State& state) {
  double p = 1;
  const double expected = EnthalpyBW(p);
  double timed = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    timed = EnthalpyBW(p);
    benchmark::DoNotOptimize(timed);
  }
  if (timed != expected) state.SkipWithError("the timed enthalpy differs");
}
BENCHMARK(BM_Reference)->Name(kReferenceName);

class RelativeTimeReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.benchmark_name() == kReferenceName && Measured(run)) {
        referenceTime_ = PerIteration(run);
      }
    }
    held_.push_back(runs);
  }

  void Finalize() override {
    for (std::vector<Run>& runs : held_) {
      for (Run& run : runs) {
        if (!Measured(run) || referenceTime_ <= 0) continue;
        char label[64];
        std::snprintf(label, sizeof label, "%.2f x EnthalpyBW(1)",
                      PerIteration(run) / referenceTime_);
        run.report_label = label;
      }
      ConsoleReporter::ReportRuns(runs);
    }
    ConsoleReporter::Finalize();
  }

 private:
  static bool Measured(const Run& run) {
    return !run.error_occurred && run.run_type == Run::RT_Iteration && run.iterations > 0;
  }
  static double PerIteration(const Run& run) {
    return run.cpu_accumulated_time / static_cast<double>(run.iterations);
  }

  std::vector<std::vector<Run>> held_;
  double referenceTime_ = 0;
};

}  // namespace
}  // namespace mirelt

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  mirelt::RelativeTimeReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
