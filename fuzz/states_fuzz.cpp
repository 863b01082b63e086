// The single-phase states from any two doubles: the first byte picks the known pair ((p, T),
// (p, h) or (p, s)), the next sixteen are the two values' bits, so that NaN, infinities,
// subnormals and every edge are reachable. Each input gives a state or a refusal, never a
// crash, a hang or a value that is not finite; a state from (p, h) or (p, s) gives its value
// back.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <variant>

#include "fuzz_check.h"
#include "states/states.h"

namespace {

constexpr std::size_t kInputBytes = 1 + 2 * sizeof(double);

bool AllFinite(const mirelt::State& s) {
  for (const double value : {s.pressure, s.temperature, s.dryness, s.enthalpy, s.entropy, s.volume,
                             s.density, s.internalEnergy, s.isobaricHeatCapacity,
                             s.isochoricHeatCapacity, s.speedOfSound, s.densityByPressure}) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

bool Reached(double value, double target) {
  return std::fabs(value - target) <= 1e-12 * std::max(std::fabs(target), 1.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mirelt;
  if (size < kInputBytes) return 0;
  double p = 0;
  double value = 0;
  std::memcpy(&p, data + 1, sizeof p);
  std::memcpy(&value, data + 1 + sizeof p, sizeof value);
  const int pair = data[0] % 3;
  const StateOutcome outcome = pair == 0   ? StateFromPT(p, value)
                               : pair == 1 ? StateFromPH(p, value)
                                           : StateFromPS(p, value);
  if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
    FUZZ_CHECK(std::isfinite(refusal->lowest) && std::isfinite(refusal->highest));
    FUZZ_CHECK(refusal->lowest < refusal->highest);
    return 0;
  }
  const State& state = std::get<State>(outcome);
  FUZZ_CHECK(AllFinite(state));
  FUZZ_CHECK(state.pressure == p);
  FUZZ_CHECK(state.dryness >= 0 && state.dryness <= 1);
  FUZZ_CHECK(state.temperature >= 273.15 - 0.1 && state.temperature <= 2273.15 + 0.1);
  if (pair == 0) FUZZ_CHECK(state.temperature == value);
  if (pair == 1) FUZZ_CHECK(Reached(state.enthalpy, value));
  if (pair == 2) FUZZ_CHECK(Reached(state.entropy, value));
  if (const auto transport = TransportOf(state)) {
    FUZZ_CHECK(std::isfinite(transport->viscosity) && std::isfinite(transport->prandtl));
    FUZZ_CHECK(std::isfinite(transport->thermalConductivity));
  }
  return 0;
}
