#pragma once

// The factors that turn the additional properties from their SI units into the technical
// ones, shared by every place that shows such a value.

namespace mirelt {

inline constexpr double kStandardGravity = 9.80665;            // m/s²; also N per kgf
inline constexpr double kKilojoulesPerKilocalorie = 4.186027;  // the program's kilocalorie
inline constexpr double kKilojoulesPerWattHour = 3.6;
inline constexpr double kMicro = 1e-6;

// From the internal unit to a shown one: × multiplier / divisor.
struct Scale {
  double multiplier = 1;
  double divisor = 1;
};

// kcal/(m·h·°C) = W/(m·K) × 3.6 kJ/(W·h) / 4.186027 kJ/kcal.
inline constexpr Scale kConductivityTechnical{kKilojoulesPerWattHour, kKilojoulesPerKilocalorie};
// kgf·s/m² = Pa·s / 9.80665.
inline constexpr Scale kViscosityTechnical{kMicro, kStandardGravity};
inline constexpr Scale kHeatCapacityTechnical{1, kKilojoulesPerKilocalorie};

// `value` in the shown unit, in this order of operations.
inline double Scaled(double value, const Scale& scale) {
  return value * scale.multiplier / scale.divisor;
}

}  // namespace mirelt
