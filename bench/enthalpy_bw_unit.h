#pragma once

// The unit the single-phase benchmarks report in besides nanoseconds: one EnthalpyBW(1),
// timed in the same run, since the machine is shared and only ratios carry over.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "equations/equations.h"

namespace mirelt {

// Seconds of one EnthalpyBW(1): the fastest of several timed runs, measured once.
inline double EnthalpyBWSeconds() {
  static const double seconds = [] {
    constexpr int kRuns = 7;
    constexpr int kCalls = 100000;
    double fastest = 1;
    for (int run = 0; run < kRuns; ++run) {
      double p = 1;
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kCalls; ++i) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(EnthalpyBW(p));
      }
      const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
      fastest = std::min(fastest, elapsed.count() / kCalls);
    }
    return fastest;
  }();
  return seconds;
}

// Adds the counter "EnthalpyBW": the time of one iteration in units of EnthalpyBW(1).
inline void ReportInEnthalpyBWUnits(benchmark::State& state) {
  state.counters["EnthalpyBW"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * EnthalpyBWSeconds(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace mirelt
