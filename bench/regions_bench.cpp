#include <benchmark/benchmark.h>

#include "regions/regions.h"

namespace mirelt {
namespace {

bool Same(const PhaseProperties& a, const PhaseProperties& b) {
  return a.pressure == b.pressure && a.temperature == b.temperature && a.density == b.density &&
         a.volume == b.volume && a.enthalpy == b.enthalpy && a.entropy == b.entropy &&
         a.internalEnergy == b.internalEnergy && a.isobaricHeatCapacity == b.isobaricHeatCapacity &&
         a.isochoricHeatCapacity == b.isochoricHeatCapacity && a.speedOfSound == b.speedOfSound &&
         a.densityByPressure == b.densityByPressure;
}
bool Same(Extended a, Extended b) { return a == b; }

// Times compute(x, y) and checks that the timed result is the one computed outside the loop.
template <typename Compute>
void Time(benchmark::State& state, Compute compute, Extended x, Extended y) {
  const auto expected = compute(x, y);
  decltype(compute(x, y)) timed{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
    timed = compute(x, y);
    benchmark::DoNotOptimize(timed);
  }
  if (!Same(timed, expected)) state.SkipWithError("the timed result differs");
}

void BM_Region1At(benchmark::State& state) { Time(state, Region1At, 5, 400); }
BENCHMARK(BM_Region1At)->Name("Region1At/5MPa_400K");

void BM_Region2At(benchmark::State& state) { Time(state, Region2At, 0.1L, 400); }
BENCHMARK(BM_Region2At)->Name("Region2At/0.1MPa_400K");

void BM_Region5At(benchmark::State& state) { Time(state, Region5At, 20, 1700); }
BENCHMARK(BM_Region5At)->Name("Region5At/20MPa_1700K");

void BM_Region3At(benchmark::State& state) { Time(state, Region3At, 500, 650); }
BENCHMARK(BM_Region3At)->Name("Region3At/500kgm3_650K");

void BM_Region1Caloric(benchmark::State& state) {
  Time(
      state, [](Extended p, Extended T) { return Region1Caloric(p, T).enthalpy; }, 5, 400);
}
BENCHMARK(BM_Region1Caloric)->Name("Region1Caloric/5MPa_400K");

void BM_Region3Density(benchmark::State& state, Extended p, Extended T) {
  Time(state, Region3Density, p, T);
}
BENCHMARK_CAPTURE(BM_Region3Density, ordinary_80MPa_800K, 80, 800);
BENCHMARK_CAPTURE(BM_Region3Density, near_critical_22_07MPa_647_1K, 22.07L, 647.1L);

// A whole region 3 state from (p, T): the density solve and one full pass.
void BM_Region3State(benchmark::State& state, Extended p, Extended T) {
  Time(
      state, [](Extended p, Extended T) { return Region3At(Region3Density(p, T), T); }, p, T);
}
BENCHMARK_CAPTURE(BM_Region3State, ordinary_80MPa_800K, 80, 800);
BENCHMARK_CAPTURE(BM_Region3State, near_critical_22_07MPa_647_1K, 22.07L, 647.1L);

}  // namespace
}  // namespace mirelt
