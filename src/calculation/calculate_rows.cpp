#include <cmath>
#include <utility>

#include "calculation/calculation.h"
#include "equations/equations.h"

namespace mirelt {
namespace {

bool IsResultRow(const PropertyEntry& entry, const std::string& knownName) {
  return entry.Object->Show && entry.Object->Name != knownName;
}

CalcOutcome Failure(std::string_view message) {
  ErrorMsg = message;
  CalcOutcome outcome;
  outcome.Error = ErrorMsg;
  return outcome;
}

}  // namespace

PressureOutcome SaturationPressureFor(int knownIndex, const std::string& valueText,
                                      char decimalSeparator) {
  if (valueText.empty()) return {kNoValueMessage, 0};
  Extended typed;
  try {
    typed = StrToFloat(valueText, decimalSeparator);
  } catch (const EConvertError&) {
    return {kNotANumberMessage, 0};
  }
  // A number beyond the range of a double cannot be any property's value.
  const double known = static_cast<double>(typed);
  double pressure = 0;
  if (std::isinf(known) || !(*PropertyList)[knownIndex].Object->GetPressure(known, pressure)) {
    return {kOutOfRangeMessage, 0};
  }
  return {std::nullopt, pressure};
}

CalcOutcome CalculateRows(int knownIndex, const std::string& knownName,
                          const std::string& valueText, char decimalSeparator) {
  const PressureOutcome saturation = SaturationPressureFor(knownIndex, valueText, decimalSeparator);
  if (saturation.error) return Failure(*saturation.error);
  CalcOutcome outcome;
  outcome.Pressure = saturation.pressure;
  const TSWProperty& known = *(*PropertyList)[knownIndex].Object;
  const bool beyond = BeyondRegions1And2(saturation.pressure);  // once, not per row
  for (const PropertyEntry& entry : ResultPropertyList()) {
    if (!IsResultRow(entry, knownName)) continue;
    TSWProperty& property = *entry.Object;
    property.CalcValue(saturation.pressure);
    outcome.Rows.push_back(
        {entry.Name,
         FloatToStrF(property.Value, property.Precision, property.Digits, decimalSeparator),
         property.OutUnit});
    outcome.Values.push_back(property.Value);
    outcome.Extrapolated.push_back(beyond && RestsOnRegions1And2(known, property));
  }
  return outcome;
}

BorrowedProperties::BorrowedProperties(int knownIndex, const std::string& inUnit)
    : known_(*(*PropertyList)[knownIndex].Object),
      inUnit_(std::exchange(known_.InUnit, inUnit)),
      errorMsg_(ErrorMsg) {
  for (const PropertyEntry& entry : ResultPropertyList()) values_.push_back(entry.Object->Value);
}

BorrowedProperties::~BorrowedProperties() {
  known_.InUnit = inUnit_;
  ErrorMsg = errorMsg_;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    ResultPropertyList()[i].Object->Value = values_[i];
  }
}

std::vector<std::string> ResultNames(const std::string& knownName) {
  std::vector<std::string> names;
  for (const PropertyEntry& entry : ResultPropertyList()) {
    if (IsResultRow(entry, knownName)) names.push_back(entry.Name);
  }
  return names;
}

}  // namespace mirelt
