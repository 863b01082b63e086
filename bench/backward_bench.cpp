#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "backward/backward.h"
#include "equations/equations.h"

namespace mirelt {
namespace {

constexpr char kReferenceName[] = "EnthalpyBW/1MPa";

// The unit the backward equations are measured in: one saturation property, timed first.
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

void BM_Backward(benchmark::State& state, Extended (*equation)(Extended, Extended), Extended p,
                 Extended x) {
  const Extended expected = equation(p, x);
  Extended timed = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(x);
    timed = equation(p, x);
    benchmark::DoNotOptimize(timed);
  }
  if (timed != expected) state.SkipWithError("the timed temperature differs");
}

// One pair inside each subregion, in MPa and kJ/kg or kJ/(kg·K).
BENCHMARK_CAPTURE(BM_Backward, T1ph, Region1BackwardTemperaturePH, 3, 500);
BENCHMARK_CAPTURE(BM_Backward, T1ps, Region1BackwardTemperaturePS, 3, 0.5L);
BENCHMARK_CAPTURE(BM_Backward, T2aph, Region2aBackwardTemperaturePH, 3, 3000);
BENCHMARK_CAPTURE(BM_Backward, T2bph, Region2bBackwardTemperaturePH, 5, 3500);
BENCHMARK_CAPTURE(BM_Backward, T2cph, Region2cBackwardTemperaturePH, 60, 2700);
BENCHMARK_CAPTURE(BM_Backward, T2aps, Region2aBackwardTemperaturePS, 0.1L, 7.5L);
BENCHMARK_CAPTURE(BM_Backward, T2bps, Region2bBackwardTemperaturePS, 8, 6);
BENCHMARK_CAPTURE(BM_Backward, T2cps, Region2cBackwardTemperaturePS, 80, 5.25L);
BENCHMARK_CAPTURE(BM_Backward, T3aph, Region3aBackwardTemperaturePH, 50, 2000);
BENCHMARK_CAPTURE(BM_Backward, T3bph, Region3bBackwardTemperaturePH, 50, 2400);
BENCHMARK_CAPTURE(BM_Backward, T3aps, Region3aBackwardTemperaturePS, 50, 3.6L);
BENCHMARK_CAPTURE(BM_Backward, T3bps, Region3bBackwardTemperaturePS, 50, 4.5L);

// The console table, each run labelled with its CPU time in units of the reference's from
// the same run.
class RelativeTimeReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> labelled = runs;
    for (Run& run : labelled) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) {
        continue;
      }
      const double perIteration = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      if (run.benchmark_name() == kReferenceName) referenceTime_ = perIteration;
      if (referenceTime_ > 0) {
        char label[64];
        std::snprintf(label, sizeof label, "%.2f x EnthalpyBW(1)", perIteration / referenceTime_);
        run.report_label = label;
      }
    }
    ConsoleReporter::ReportRuns(labelled);
  }

 private:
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
