#include <algorithm>
#include <cmath>

#include "equations/equations.h"
#include "wet_steam/wet_steam.h"

namespace mirelt {
namespace {

// Positions in PropertyList of the kinds whose units and digits the mixture's rows take.
constexpr int kPressureIndex = 0;
constexpr int kTemperatureIndex = 1;
constexpr int kEnthalpyIndex = 2;
constexpr int kEntropyIndex = 4;
constexpr int kVolumeIndex = 6;

// The dryness fraction and the wetness in percent have no property of their own.
constexpr int kDrynessPrecision = 6;
constexpr int kDrynessDigits = 4;
constexpr int kWetnessPrecision = 6;
constexpr int kWetnessDigits = 2;

const TSolvedProperty& KindOf(int index) {
  return static_cast<const TSolvedProperty&>(*(*PropertyList)[index].Object);
}

WetSteamOutcome Refused(std::string_view message) {
  WetSteamOutcome outcome;
  outcome.error = message;
  return outcome;
}

// Appends a row, the value it writes and whether that is an extrapolation.
void AddRow(WetSteamOutcome& outcome, std::string_view name, double value, int precision,
            int digits, std::string_view unit, char separator, bool extrapolated) {
  outcome.rows.push_back(
      {std::string(name), FloatToStrF(value, precision, digits, separator), std::string(unit)});
  outcome.values.push_back(value);
  outcome.extrapolated.push_back(extrapolated);
}

// The row of a property object computed at pressure p, found from the property at
// knownIndex, as the main window writes it; `beyond` when p lies above 623.15 K.
void AddSaturationRow(WetSteamOutcome& outcome, int index, double p, int knownIndex, bool beyond,
                      char separator) {
  const PropertyEntry& entry = (*PropertyList)[index];
  TSWProperty& property = *entry.Object;
  property.CalcValue(p);
  AddRow(outcome, entry.Name, property.Value, property.Precision, property.Digits, property.OutUnit,
         separator, beyond && RestsOnRegions1And2(*(*PropertyList)[knownIndex].Object, property));
}

// A mixture value of the kind at `index`, in its OutUnit and with its digits.
void AddMixtureRow(WetSteamOutcome& outcome, std::string_view name, int index, double value,
                   char separator, bool extrapolated) {
  const TSolvedProperty& kind = KindOf(index);
  AddRow(outcome, name, kind.OutputValue(value), kind.Precision, kind.Digits, kind.OutUnit,
         separator, extrapolated);
}

// Half a unit of the last digit a window shows of `end`, a value of the kind, both in the
// internal unit: the windows show it with the kind's Digits decimals and at most Precision
// significant digits. A unit they never show (куб.см/г) holds a shown value converted, so its
// last digit is that of the shown unit.
double HalfLastDigit(TSWProperty& kind, const std::string& unit, double end) {
  const bool shownUnit = unit == kind.GetUnit(1) || unit == kind.GetUnit(2);
  const std::string& shownIn = shownUnit ? unit : kind.GetUnit(1);
  const double shown = std::fabs(kind.ConvertValue(shownIn, kind.GetUnit(1), end));
  const double integerDigits = std::floor(std::log10(shown)) + 1;  // −∞ for 0: Digits decide
  const double place = std::max<double>(integerDigits - kind.Precision, -kind.Digits);
  return kind.ConvertValue(kind.GetUnit(1), shownIn, 0.5 * std::pow(10.0, place));
}

}  // namespace

int MixtureKindIndex(MixtureQuantity quantity) {
  switch (quantity) {
    case MixtureQuantity::kEnthalpy:
      return kEnthalpyIndex;
    case MixtureQuantity::kEntropy:
      return kEntropyIndex;
    case MixtureQuantity::kVolume:
    case MixtureQuantity::kDryness:
      break;
  }
  return kVolumeIndex;
}

std::vector<std::string> MixtureUnits(MixtureQuantity quantity) {
  std::vector<std::string> units;
  if (quantity == MixtureQuantity::kDryness) return units;
  const TSWProperty& kind = KindOf(MixtureKindIndex(quantity));
  for (int unit = 1; unit <= kind.UnitCount; ++unit) {
    if (std::ranges::find(units, kind.GetUnit(unit)) == units.end()) {
      units.push_back(kind.GetUnit(unit));
    }
  }
  return units;
}

WetSteamOutcome CalculateWetSteam(const WetSteamRequest& request) {
  const BorrowedProperties borrowed(request.knownIndex, request.inUnit);
  const char separator = request.decimalSeparator;
  const PressureOutcome saturation =
      SaturationPressureFor(request.knownIndex, request.valueText, separator);
  if (saturation.error) return Refused(*saturation.error);

  if (request.mixtureText.empty()) return Refused(kNoValueMessage);
  double typed = 0;
  try {
    typed = static_cast<double>(StrToFloat(request.mixtureText, separator));
  } catch (const EConvertError&) {
    return Refused(kNotANumberMessage);
  }
  const bool dryness = request.quantity == MixtureQuantity::kDryness;
  TSWProperty& kind = *(*PropertyList)[MixtureKindIndex(request.quantity)].Object;
  const double value =
      dryness ? typed : kind.ConvertValue(kind.GetUnit(1), request.mixtureUnit, typed);
  const SaturationValues line = SaturationValuesAt(saturation.pressure);
  WetEnds tolerance;
  if (!dryness) {
    const WetEnds ends = WetRegion(line, request.quantity);
    tolerance = {HalfLastDigit(kind, request.mixtureUnit, ends.water),
                 HalfLastDigit(kind, request.mixtureUnit, ends.steam)};
  }
  const auto mixture = WetSteamOf(line, request.quantity, value, tolerance);
  if (!mixture) {
    return Refused(dryness ? kDrynessOutOfRangeMessage : kNotWetSteamMessage);
  }

  WetSteamOutcome outcome;
  outcome.pressure = saturation.pressure;
  outcome.dryness = mixture->dryness;
  const double p = saturation.pressure;
  const bool beyond = BeyondRegions1And2(p);
  // The mixture's values come from boiling water's and dry steam's, all but the typed one.
  const auto computed = [&](MixtureQuantity row) { return beyond && row != request.quantity; };
  AddSaturationRow(outcome, kPressureIndex, p, request.knownIndex, beyond, separator);
  AddSaturationRow(outcome, kTemperatureIndex, p, request.knownIndex, beyond, separator);
  AddRow(outcome, kDrynessName, mixture->dryness, kDrynessPrecision, kDrynessDigits, "", separator,
         computed(MixtureQuantity::kDryness));
  AddRow(outcome, kWetnessName, (1 - mixture->dryness) * 100, kWetnessPrecision, kWetnessDigits,
         kWetnessUnit, separator, computed(MixtureQuantity::kDryness));
  AddMixtureRow(outcome, kWetEnthalpyName, kEnthalpyIndex, mixture->enthalpy, separator,
                computed(MixtureQuantity::kEnthalpy));
  AddMixtureRow(outcome, kWetEntropyName, kEntropyIndex, mixture->entropy, separator,
                computed(MixtureQuantity::kEntropy));
  AddMixtureRow(outcome, kWetVolumeName, kVolumeIndex, mixture->volume, separator,
                computed(MixtureQuantity::kVolume));
  return outcome;
}

}  // namespace mirelt
