#include "cli/refusal_hints.h"

#include "calculation/calculation.h"
#include "cli/cli_texts.h"
#include "cli/number_texts.h"

namespace mirelt {
namespace {

// Any saturation state has a value of every property: the one at this pressure (MPa) lies
// inside each accepted range.
constexpr double kInnerPressure = 1.0;

std::optional<double> Read(std::string_view text, char decimalSeparator) {
  try {
    return static_cast<double>(StrToFloat(text, decimalSeparator));
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

bool GivesResult(TSWProperty& property, double x) {
  double p = 0;
  return property.GetPressure(x, p);
}

// From `inner`, which gives a result, towards `end`: the last value that does. Where the
// values that give one end before `end`, halves the doubles between until two neighbours
// part them.
double LastGivingResult(TSWProperty& property, double inner, double end) {
  if (GivesResult(property, end)) return end;
  double gives = inner;
  double refused = end;
  for (double middle = gives + (refused - gives) / 2; middle != gives && middle != refused;
       middle = gives + (refused - gives) / 2) {
    (GivesResult(property, middle) ? gives : refused) = middle;
  }
  return gives;
}

}  // namespace

std::string SeparatorHint(std::string_view text, char decimalSeparator) {
  const bool comma = decimalSeparator == ',';
  if (Read(text, decimalSeparator) || !Read(text, comma ? '.' : ',')) return {};
  return std::string(comma ? kUseCommaHint : kUsePointHint) + "\n";
}

std::optional<std::pair<double, double>> ResultBounds(TSWProperty& property,
                                                      const std::string& unit) {
  const auto accepted = property.AcceptedBounds(unit);
  if (!accepted) return std::nullopt;
  property.InUnit = unit;
  const std::string& si = property.GetUnit(1);
  const std::string outUnit = property.OutUnit;
  const double value = property.Value;
  property.OutUnit = si;
  property.CalcValue(kInnerPressure);
  // A conversion takes two different units: the temperature's would move a kelvin value.
  const double inner =
      unit == si ? property.Value : property.ConvertValue(unit, si, property.Value);
  property.OutUnit = outUnit;
  property.Value = value;
  return std::pair{LastGivingResult(property, inner, accepted->first),
                   LastGivingResult(property, inner, accepted->second)};
}

std::string AcceptedRangeHint(const std::optional<std::pair<double, double>>& bounds,
                              const std::string& unit, std::string_view text,
                              char decimalSeparator) {
  const auto value = Read(text, decimalSeparator);
  if (!bounds || !value || (*value >= bounds->first && *value <= bounds->second)) return {};
  return AcceptedRangeText(BoundText(bounds->first, true, decimalSeparator),
                           BoundText(bounds->second, false, decimalSeparator), unit);
}

std::string WetRegionHint(const WetSteamRequest& request) {
  const BorrowedProperties borrowed(request.knownIndex, request.inUnit);
  const PressureOutcome saturation =
      SaturationPressureFor(request.knownIndex, request.valueText, request.decimalSeparator);
  if (saturation.error) return {};
  const WetEnds ends = WetRegion(SaturationValuesAt(saturation.pressure), request.quantity);
  TSWProperty& kind = *(*PropertyList)[MixtureKindIndex(request.quantity)].Object;
  // The window's text of each end reads back within half a unit of its last digit, which the
  // check takes for the end itself.
  const auto text = [&](double end) {
    const double inUnit = kind.ConvertValue(request.mixtureUnit, kind.GetUnit(1), end);
    return WithoutTrailingZeros(
        FloatToStrF(inUnit, kind.Precision, kind.Digits, request.decimalSeparator),
        request.decimalSeparator);
  };
  return AcceptedRangeText(text(ends.water), text(ends.steam), request.mixtureUnit);
}

}  // namespace mirelt
