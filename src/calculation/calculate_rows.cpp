#include <cmath>

#include "calculation/calculation.h"

namespace mirelt {
namespace {

bool IsResultRow(const PropertyEntry& entry, const std::string& knownName) {
  return entry.Object->Show && entry.Object->Name != knownName;
}

CalcOutcome Failure(std::string_view message) {
  ErrorMsg = message;
  return {ErrorMsg, {}};
}

}  // namespace

CalcOutcome CalculateRows(int knownIndex, const std::string& knownName,
                          const std::string& valueText, char decimalSeparator) {
  if (valueText.empty()) return Failure(kNoValueMessage);
  Extended typed;
  try {
    typed = StrToFloat(valueText, decimalSeparator);
  } catch (const EConvertError&) {
    return Failure(kNotANumberMessage);
  }
  // A number beyond the range of a double cannot be any property's value.
  const double known = static_cast<double>(typed);
  double pressure = 0;
  if (std::isinf(known) || !(*PropertyList)[knownIndex].Object->GetPressure(known, pressure)) {
    return Failure(kOutOfRangeMessage);
  }
  CalcOutcome outcome;
  for (const PropertyEntry& entry : *PropertyList) {
    if (!IsResultRow(entry, knownName)) continue;
    TSWProperty& property = *entry.Object;
    property.CalcValue(pressure);
    outcome.Rows.push_back(
        {entry.Name,
         FloatToStrF(property.Value, property.Precision, property.Digits, decimalSeparator),
         property.OutUnit});
  }
  return outcome;
}

std::vector<std::string> ResultNames(const std::string& knownName) {
  std::vector<std::string> names;
  for (const PropertyEntry& entry : *PropertyList) {
    if (IsResultRow(entry, knownName)) names.push_back(entry.Name);
  }
  return names;
}

}  // namespace mirelt
