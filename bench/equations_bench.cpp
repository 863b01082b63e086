#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <iterator>
#include <optional>
#include <vector>

#include "equations/equations.h"
#include "equations/pressure_bisection.h"
#include "equations_reference/reference_equations.h"
#include "inversion_before.h"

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

template <PhaseState (*PhaseAt)(double)>
void BM_StateAtOneMPa(benchmark::State& state) {
  double p = 1;
  const PhaseState expected = PhaseAt(p);
  PhaseState timed{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    timed = PhaseAt(p);
    benchmark::DoNotOptimize(timed);
  }
  if (timed != expected) state.SkipWithError("the timed state differs");
}
BENCHMARK(BM_StateAtOneMPa<BoilingWaterState>)->Name("BoilingWaterState/1MPa");
BENCHMARK(BM_StateAtOneMPa<DrySteamState>)->Name("DrySteamState/1MPa");

// Before: the same cases on the loop sums the tests keep as the reference.
BENCHMARK(BM_Region<reference::Region1Enthalpy>)->Name("Region1Enthalpy/before");
BENCHMARK(BM_Region<reference::Region2Enthalpy>)->Name("Region2Enthalpy/before");
BENCHMARK(BM_AtOneMPa<reference::EnthalpyBW>)->Name("EnthalpyBW/1MPa/before");
BENCHMARK(BM_AtOneMPa<reference::EnthalpySS>)->Name("EnthalpySS/1MPa/before");
BENCHMARK(BM_AtOneMPa<reference::LatentHeat>)->Name("LatentHeat/1MPa/before");
BENCHMARK(BM_AtOneMPa<reference::EntropyBW>)->Name("EntropyBW/1MPa/before");
BENCHMARK(BM_AtOneMPa<reference::EntropySS>)->Name("EntropySS/1MPa/before");
BENCHMARK(BM_AtOneMPa<reference::SpecificVolumeBW>)->Name("SpecificVolumeBW/1MPa/before");
BENCHMARK(BM_AtOneMPa<reference::SpecificVolumeSS>)->Name("SpecificVolumeSS/1MPa/before");
BENCHMARK(BM_StateAtOneMPa<reference::BoilingWaterState>)->Name("BoilingWaterState/1MPa/before");
BENCHMARK(BM_StateAtOneMPa<reference::DrySteamState>)->Name("DrySteamState/1MPa/before");

// One inversion by the plain bisection or by SolvePressure, over a fixed set of targets:
// the function's values at 16 pressures spread evenly in ln p over 0.002 to 20 MPa, and at
// 4 in the lowest interval of the first guesses (0.0006228 to 0.000726 MPa).
constexpr int kSpreadTargets = 16;
constexpr double kLowestTargetPressures[] = {0.000623, 0.00065, 0.00069, 0.000725};
constexpr int kInversionTargets = kSpreadTargets + std::ssize(kLowestTargetPressures);

using Solver = std::optional<double> (*)(bool, SaturationFunction, double);

void BM_Invert(benchmark::State& state, Solver solve, SaturationFunction f, bool increasing) {
  std::vector<double> targets;
  for (int i = 0; i < kSpreadTargets; ++i) {
    targets.push_back(f(0.002 * std::pow(1e4, i / (kSpreadTargets - 1.0))));
  }
  for (const double p : kLowestTargetPressures) targets.push_back(f(p));
  std::vector<std::optional<double>> expected;
  for (const double target : targets) expected.push_back(solve(increasing, f, target));
  std::vector<std::optional<double>> timed(targets.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
      timed[i] = solve(increasing, f, targets[i]);
      benchmark::DoNotOptimize(timed[i]);
    }
  }
  // The loop timed whole inversions: each gave what it gives outside the loop.
  if (timed != expected) state.SkipWithError("a timed inversion differs");
  state.counters["per_inversion"] =
      benchmark::Counter(kInversionTargets, benchmark::Counter::kIsIterationInvariantRate |
                                                benchmark::Counter::kInvert);
}

#define MIRELT_INVERSIONS(function, increasing)                                                   \
  BENCHMARK_CAPTURE(BM_Invert, function##_plain, SolvePressureByBisection, function, increasing); \
  BENCHMARK_CAPTURE(BM_Invert, function##_before, before::SolvePressure, function, increasing);   \
  BENCHMARK_CAPTURE(BM_Invert, function##_fast, SolvePressure, function, increasing)

MIRELT_INVERSIONS(EnthalpyBW, true);
MIRELT_INVERSIONS(EnthalpySS, true);
MIRELT_INVERSIONS(LatentHeat, false);
MIRELT_INVERSIONS(EntropyBW, true);
MIRELT_INVERSIONS(EntropySS, false);
MIRELT_INVERSIONS(SpecificVolumeBW, true);
MIRELT_INVERSIONS(SpecificVolumeSS, false);

// The volume of water's inversion target by target: each is timed by the plain bisection,
// the fast inversion before its cheaper replay and today's, one after the other, so that all
// three meet the same load. Reported: the smallest ratio of plain to fast time over 50
// targets spread in ln p over the whole interval and over 50 in its lowest-pressure tail.
constexpr int kTargetsPerSet = 50;
constexpr int kRepeats = 16;

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

std::vector<double> VolumeTargets(double lowestPressure, double highestPressure) {
  std::vector<double> targets;
  for (int i = 0; i < kTargetsPerSet; ++i) {
    const double share = i / (kTargetsPerSet - 1.0);
    targets.push_back(
        SpecificVolumeBW(lowestPressure * std::pow(highestPressure / lowestPressure, share)));
  }
  return targets;
}

void BM_VolumeOfWaterPerTarget(benchmark::State& state, double lowestPressure,
                               double highestPressure) {
  const Solver solvers[] = {SolvePressureByBisection, before::SolvePressure, SolvePressure};
  const std::vector<double> targets = VolumeTargets(lowestPressure, highestPressure);
  std::vector<std::array<double, std::size(solvers)>> seconds(targets.size());
  bool differs = false;
  for (auto _ : state) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const std::optional<double> expected =
          SolvePressureByBisection(true, SpecificVolumeBW, targets[i]);
      for (std::size_t k = 0; k < std::size(solvers); ++k) {
        std::optional<double> timed;
        const double start = ThreadSeconds();
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
          timed = solvers[k](true, SpecificVolumeBW, targets[i]);
          benchmark::DoNotOptimize(timed);
        }
        seconds[i][k] += ThreadSeconds() - start;
        differs = differs || timed != expected;
      }
    }
  }
  if (differs) state.SkipWithError("a timed inversion differs from the plain bisection");
  double worstBefore = HUGE_VAL;
  double worst = HUGE_VAL;
  double worstTarget = 0;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const auto& [plain, earlier, fast] = seconds[i];
    worstBefore = std::min(worstBefore, plain / earlier);
    if (plain / fast < worst) {
      worst = plain / fast;
      worstTarget = targets[i];
    }
  }
  state.counters["worst_plain_to_before"] = worstBefore;
  state.counters["worst_plain_to_fast"] = worst;
  state.counters["worst_fast_at_target"] = worstTarget;
}
BENCHMARK_CAPTURE(BM_VolumeOfWaterPerTarget, spread, kBisectionLowerEnd, kBisectionUpperEnd)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VolumeOfWaterPerTarget, lowest_tail, kBisectionLowerEnd, 0.000725)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelt
