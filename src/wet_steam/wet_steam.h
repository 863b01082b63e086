#pragma once

// Wet steam: the mixture of boiling water and dry saturated steam at a saturation state, and
// the dryness fraction from a mixture's enthalpy, entropy or specific volume. No toolkit.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation.h"

namespace mirelt {

inline constexpr std::string_view kDrynessOutOfRangeMessage =
    "Степень сухости должна лежать в пределах от 0 до 1";
inline constexpr std::string_view kNotWetSteamMessage =
    "Значение не соответствует области влажного пара при заданном давлении";

inline constexpr std::string_view kDrynessName = "Степень сухости";
inline constexpr std::string_view kWetnessName = "Влажность";
inline constexpr std::string_view kWetEnthalpyName = "Энтальпия влажного пара";
inline constexpr std::string_view kWetEntropyName = "Энтропия влажного пара";
inline constexpr std::string_view kWetVolumeName = "Удельный объем влажного пара";
inline constexpr std::string_view kWetnessUnit = "%";

// What is known of the mixture, in the order of the window's list.
enum class MixtureQuantity { kDryness, kEnthalpy, kEntropy, kVolume };
inline constexpr std::array<std::string_view, 4> kMixtureQuantityNames{
    "Степень сухости", "Энтальпия", "Энтропия", "Удельный объем"};

// The saturation-line values at one pressure, in the internal units, as doubles.
struct SaturationValues {
  double enthalpyBW = 0;
  double enthalpySS = 0;
  double latentHeat = 0;
  double entropyBW = 0;
  double entropySS = 0;
  double volumeBW = 0;
  double volumeSS = 0;
};
SaturationValues SaturationValuesAt(double p);

struct WetSteam {
  double dryness = 0;   // x, the mass share of steam
  double enthalpy = 0;  // kJ/kg
  double entropy = 0;   // kJ/(kg·K)
  double volume = 0;    // m³/kg
};

// The mixture of dryness x: h′ + x·r, s′ + x·(s″ − s′), v′ + x·(v″ − v′). Nothing for x
// outside [0, 1]; x = 0 and x = 1 are boiling water and dry steam themselves.
std::optional<WetSteam> WetSteamOfDryness(const SaturationValues& line, double x);
// A value at boiling water and one at dry steam, of one kind.
struct WetEnds {
  double water = 0;
  double steam = 0;
};
// The wet region of a mixture value: from boiling water's enthalpy, entropy or volume to dry
// steam's (internal unit); 0 to 1 for the dryness fraction.
WetEnds WetRegion(const SaturationValues& line, MixtureQuantity quantity);

// The mixture with this enthalpy, entropy or volume (internal unit): x = (h − h′) / r,
// (s − s′) / (s″ − s′), (v − v′) / (v″ − v′). A value below boiling water's by no more than
// tolerance.water, or above dry steam's by no more than tolerance.steam, is that end itself;
// nothing when it lies farther out; never extrapolated. The dryness fraction takes no
// tolerance.
std::optional<WetSteam> WetSteamOf(const SaturationValues& line, MixtureQuantity quantity,
                                   double value, WetEnds tolerance = {});

// The position in PropertyList of the property (of boiling water) whose units, digits and
// conversions a mixture value of this quantity takes; the volume's for the dryness fraction.
int MixtureKindIndex(MixtureQuantity quantity);

// The units a mixture value may be typed in (those the window offers for that kind of
// property, each once); none for the dryness fraction.
std::vector<std::string> MixtureUnits(MixtureQuantity quantity);

struct WetSteamRequest {
  int knownIndex = 0;  // the saturation state, as in the main window
  std::string inUnit;
  std::string valueText;
  MixtureQuantity quantity = MixtureQuantity::kDryness;
  std::string mixtureText;
  std::string mixtureUnit;  // one of MixtureUnits(quantity); empty for the dryness fraction
  char decimalSeparator = ',';
};

struct WetSteamOutcome {
  std::optional<std::string> error;
  // Pressure, temperature, dryness, wetness, enthalpy, entropy, volume: each in the output
  // unit of its kind of property and with that property's digits.
  std::vector<ResultRow> rows;
  std::vector<double> values;  // what each row writes, before it is written
  // Whether each row's value rests on the equations of regions 1 and 2 above 623.15 K (see
  // RestsOnRegions1And2); a typed mixture value never does.
  std::vector<bool> extrapolated;
  double pressure = 0;  // the saturation state's, MPa
  double dryness = 0;
};

// A mixture value read off a window and typed back is rounded: one outside the wet region by
// no more than half a unit of the last digit shown for its kind, in the unit typed, is taken
// as boiling water or dry steam. With the objects' current OutUnit; their InUnit, Value and
// ErrorMsg stay as they were.
WetSteamOutcome CalculateWetSteam(const WetSteamRequest& request);

}  // namespace mirelt
