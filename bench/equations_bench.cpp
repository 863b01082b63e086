#include <benchmark/benchmark.h>

#include "equations/equations.h"

namespace mirelt {
namespace {

void BM_SatTemperature(benchmark::State& state) {
  Extended p = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(SatTemperature(p));
  }
}
BENCHMARK(BM_SatTemperature);

template <Extended (*Operation)(Extended, Extended)>
void BM_Region(benchmark::State& state) {
  Extended p = 1;
  const Extended T = SatTemperature(p);
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(Operation(p, T));
  }
}
BENCHMARK(BM_Region<Region1Enthalpy>)->Name("Region1Enthalpy");
BENCHMARK(BM_Region<Region2Enthalpy>)->Name("Region2Enthalpy");

template <SaturationFunction F>
void BM_AtOneMPa(benchmark::State& state) {
  double p = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(F(p));
  }
}
BENCHMARK(BM_AtOneMPa<EnthalpyBW>)->Name("EnthalpyBW/1MPa");
BENCHMARK(BM_AtOneMPa<EnthalpySS>)->Name("EnthalpySS/1MPa");
BENCHMARK(BM_AtOneMPa<LatentHeat>)->Name("LatentHeat/1MPa");
BENCHMARK(BM_AtOneMPa<EntropyBW>)->Name("EntropyBW/1MPa");
BENCHMARK(BM_AtOneMPa<EntropySS>)->Name("EntropySS/1MPa");
BENCHMARK(BM_AtOneMPa<SpecificVolumeBW>)->Name("SpecificVolumeBW/1MPa");
BENCHMARK(BM_AtOneMPa<SpecificVolumeSS>)->Name("SpecificVolumeSS/1MPa");

// Targets in the middle of each function's range.
void BM_Solve(benchmark::State& state, SaturationFunction f, bool increasing, double target) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(target);
    benchmark::DoNotOptimize(SolvePressure(increasing, f, target));
  }
}
BENCHMARK_CAPTURE(BM_Solve, EnthalpyBW, EnthalpyBW, true, 1000.0);
BENCHMARK_CAPTURE(BM_Solve, EnthalpySS, EnthalpySS, true, 2650.0);
BENCHMARK_CAPTURE(BM_Solve, LatentHeat, LatentHeat, false, 1500.0);
BENCHMARK_CAPTURE(BM_Solve, EntropyBW, EntropyBW, true, 2.5);
BENCHMARK_CAPTURE(BM_Solve, EntropySS, EntropySS, false, 6.5);
BENCHMARK_CAPTURE(BM_Solve, SpecificVolumeBW, SpecificVolumeBW, true, 0.0015);
BENCHMARK_CAPTURE(BM_Solve, SpecificVolumeSS, SpecificVolumeSS, false, 1.0);

}  // namespace
}  // namespace mirelt
