#include <cstdio>
#include <variant>

#include "states/states.h"

// Live steam expanded at constant enthalpy (a throttle) from 13 MPa, 560 °C to 1 MPa.
int main() {
  const auto live = mirelt::StateFromPT(13.0, 833.15);  // MPa, K
  const double h = std::get<mirelt::State>(live).enthalpy;
  const auto outcome = mirelt::StateFromPH(1.0, h);
  if (const auto* refusal = std::get_if<mirelt::Refusal>(&outcome)) {
    std::printf("outside IF97: from %g to %g\n", refusal->lowest, refusal->highest);
    return 1;
  }
  const mirelt::State& state = std::get<mirelt::State>(outcome);
  std::printf("h = %.3f kJ/kg\n", h);
  std::printf("T = %.3f K, v = %.6f m3/kg, region %d\n", state.temperature, state.volume,
              state.region);
}
