#pragma once

// Boiling water and dry saturated steam as the h–s diagram and the isobars of states draw
// them: regions 1 and 2 up to 623.15 K, region 3 at its own saturated densities above, so
// that the line closes at the critical point. Internal to the diagram library.

#include <vector>

namespace mirelt {

inline constexpr double kTriplePoint = 273.16;  // K

// The temperatures where both diagrams sample the saturation line of regions 1 and 2: from
// the triple point to 623.15 K, about one a kelvin, both ends included.
std::vector<double> TemperaturesOfRegions1And2();

// In the states' units: K, kJ/kg, kJ/(kg·K).
struct SaturationEnds {
  double temperature;
  double waterEnthalpy;
  double waterEntropy;
  double steamEnthalpy;
  double steamEntropy;
};

// At a temperature from the triple point to just below the critical one.
SaturationEnds SaturatedAtTemperature(double T);
// At a pressure up to the critical one.
SaturationEnds SaturatedAtPressure(double p);
// The critical point of region 3: 322 kg/m³ and 647.096 K, both phases at once.
SaturationEnds CriticalStates();

}  // namespace mirelt
