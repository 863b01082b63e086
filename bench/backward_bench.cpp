#include <benchmark/benchmark.h>

#include "backward/backward.h"

namespace mirelt {
namespace {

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

}  // namespace
}  // namespace mirelt
