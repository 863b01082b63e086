#include <benchmark/benchmark.h>

#include <variant>

#include "states/states.h"

namespace mirelt {
namespace {

using StateFunction = StateOutcome (*)(double, double);

bool SameState(const StateOutcome& a, const StateOutcome& b) {
  const auto* x = std::get_if<State>(&a);
  const auto* y = std::get_if<State>(&b);
  return x && y && x->region == y->region && x->temperature == y->temperature &&
         x->enthalpy == y->enthalpy && x->entropy == y->entropy && x->volume == y->volume &&
         x->speedOfSound == y->speedOfSound && x->isochoricHeatCapacity == y->isochoricHeatCapacity;
}

// One state, all properties but transport; the timed result must be the one computed outside
// the loop.
void BM_State(benchmark::State& state, StateFunction from, double p, double value) {
  const StateOutcome expected = from(p, value);
  StateOutcome timed;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    timed = from(p, value);
    benchmark::DoNotOptimize(timed);
  }
  if (!SameState(timed, expected)) state.SkipWithError("the timed state differs");
}

// The states by (p, T) and the same states by their own h and s.
struct Sample {
  const char* name;
  double p, T;
};
constexpr Sample kSamples[] = {
    {"Region1/10MPa,473K", 10, 473.15}, {"Region2/13MPa,833K", 13, 833.15},
    {"Region3/25MPa,650K", 25, 650},    {"Region3/NearCritical", 22.1, 647.2},
    {"Region5/30MPa,1500K", 30, 1500},  {"Region2/0.005MPa,310K", 0.005, 310},
};

void RegisterStates() {
  for (const Sample& s : kSamples) {
    const State state = std::get<State>(StateFromPT(s.p, s.T));
    benchmark::RegisterBenchmark((std::string("StateFromPT/") + s.name).c_str(), BM_State,
                                 StateFromPT, s.p, s.T);
    benchmark::RegisterBenchmark((std::string("StateFromPH/") + s.name).c_str(), BM_State,
                                 StateFromPH, s.p, state.enthalpy);
    benchmark::RegisterBenchmark((std::string("StateFromPS/") + s.name).c_str(), BM_State,
                                 StateFromPS, s.p, state.entropy);
  }
  // Wet steam below and above 16.529 MPa.
  benchmark::RegisterBenchmark("StateFromPH/Wet/1MPa", BM_State, StateFromPH, 1.0, 2000.0);
  benchmark::RegisterBenchmark("StateFromPS/Wet/0.005MPa", BM_State, StateFromPS, 0.005, 6.6);
  benchmark::RegisterBenchmark("StateFromPH/Wet/20MPa", BM_State, StateFromPH, 20.0, 2000.0);
}

// μ and λ (with ν, a and Pr) of a state already computed.
void BM_Transport(benchmark::State& state, double p, double T) {
  const State computed = std::get<State>(StateFromPT(p, T));
  const Transport expected = *TransportOf(computed);
  Transport timed;
  for (auto _ : state) {
    benchmark::DoNotOptimize(computed);
    timed = *TransportOf(computed);
    benchmark::DoNotOptimize(timed);
  }
  if (timed.viscosity != expected.viscosity || timed.prandtl != expected.prandtl) {
    state.SkipWithError("the timed transport differs");
  }
}
BENCHMARK_CAPTURE(BM_Transport, Region1, 10.0, 473.15);
BENCHMARK_CAPTURE(BM_Transport, Region3NearCritical, 22.1, 647.2);
BENCHMARK_CAPTURE(BM_Transport, Region2, 13.0, 833.15);

const bool kRegistered = (RegisterStates(), true);

}  // namespace
}  // namespace mirelt
