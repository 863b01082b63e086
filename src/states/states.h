#pragma once

// Single-phase states of water and steam, and wet steam from (p, h) or (p, s), by
// IAPWS-IF97 regions 1, 2, 3 and 5: any state from the pressure and the temperature,
// enthalpy or entropy. No toolkit.
//
// Reentrant: a state is a value, nothing is cached between calls and nothing is shared with
// the saturation-line code, so states may be computed on several threads at once.
//
// Units: pressure in MPa, temperature in K, enthalpy and internal energy in kJ/kg, entropy
// and heat capacities in kJ/(kg·K), specific volume in m³/kg, density in kg/m³, speed of
// sound in m/s. Every value is computed in extended precision and rounded to double once.

#include <optional>
#include <variant>

namespace mirelt {

enum class Phase {
  kWater,          // region 1, and region 3 denser than 322 kg/m³ below the critical point
  kSteam,          // superheated steam: regions 2 and 5, and the lighter side of region 3
  kSupercritical,  // above the critical temperature and pressure, whatever the region
  kWetSteam,       // a mixture of boiling water and dry saturated steam
};

struct State {
  Phase phase = Phase::kWater;
  int region = 1;  // IF97's: 1, 2, 3, 5, or 4 for wet steam
  double pressure = 0;
  double temperature = 0;
  double dryness = 0;  // wet steam only: the mass share of steam, 0 to 1
  double enthalpy = 0;
  double entropy = 0;
  double volume = 0;
  double density = 0;
  double internalEnergy = 0;
  // Not defined for wet steam (0 there).
  double isobaricHeatCapacity = 0;
  double isochoricHeatCapacity = 0;
  double speedOfSound = 0;
  double densityByPressure = 0;  // (∂ρ/∂p)_T, kg/(m³·MPa)

  bool operator==(const State&) const = default;
};

// The range a refused value left, in the unit of that value (MPa, K, kJ/kg, kJ/(kg·K)); for
// an enthalpy or entropy, the range at the given pressure.
enum class RefusedValue { kPressure, kTemperature, kEnthalpy, kEntropy };
struct Refusal {
  RefusedValue value = RefusedValue::kPressure;
  double lowest = 0;
  double highest = 0;
};

using StateOutcome = std::variant<State, Refusal>;

// IF97's range: 273.15 K ≤ T ≤ 1073.15 K up to 100 MPa, up to 2273.15 K up to 50 MPa, and
// pressures from kLowestPressure. A NaN or infinite argument is refused as out of range.
inline constexpr double kLowestPressure = 1e-9;                  // MPa
inline constexpr double kHighestPressure = 100;                  // MPa
inline constexpr double kHighestPressureOfRegion5 = 50;          // MPa
inline constexpr double kLowestTemperature = 273.15;             // K
inline constexpr double kHighestTemperatureOfRegion2 = 1073.15;  // K
inline constexpr double kHighestTemperature = 2273.15;           // K

// A pressure outside kLowestPressure … kHighestPressure, or not a number: the refusal every
// state function gives for it.
std::optional<Refusal> PressureRefusal(double p);

// (p, T) never gives wet steam: T = Tₛ(p) is water.
StateOutcome StateFromPT(double p, double T);
// T from the backward equations, refined on the forward equation until h (or s) comes back
// to 1e-12 · max(|h|, 1); between h′(p) and h″(p) below the critical pressure, wet steam.
StateOutcome StateFromPH(double p, double h);
StateOutcome StateFromPS(double p, double s);

// Boiling water and dry saturated steam at one pressure: the ends of its wet steam (x = 0 and
// x = 1), each a whole single-phase state at Tₛ(p) with c_p, c_v and w of its own phase.
struct SaturatedStatePair {
  State water;  // region 1, or region 3 at the saturated liquid density
  State steam;  // region 2, or region 3 at the saturated vapour density
};
// Regions 1 and 2 at (p, Tₛ) up to the saturation pressure of 623.15 K, region 3 above it, as
// StateFromPH's wet steam takes them. None where the isobar meets no saturation line: below
// the saturation pressure of 273.15 K, from the critical pressure up, a refused pressure, and
// the last 9 Pa below the critical pressure, where region 3 has no vapour at Tₛ(p).
std::optional<SaturatedStatePair> SaturatedStates(double p);

// Viscosity and thermal conductivity of a single-phase state (IAPWS R12-08, R15-11 with the
// IF97 derivatives), and what follows from them.
struct Transport {
  double viscosity = 0;            // μPa·s
  double thermalConductivity = 0;  // W/(m·K)
  double kinematicViscosity = 0;   // mm²/s, μ/ρ
  double thermalDiffusivity = 0;   // mm²/s, λ/(ρ·c_p)
  double prandtl = 0;              // μ·c_p/λ
};
// None for wet steam.
std::optional<Transport> TransportOf(const State& state);

// Above 1173.15 K the correlations of μ and λ are extrapolated (reasonably, IAPWS says).
bool TransportExtrapolated(const State& state);

}  // namespace mirelt
