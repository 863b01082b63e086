#pragma once

// The calculation without any window: from the known property and the typed value to an
// error message or the rows of the results table, and the names of those rows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/number_text.h"
#include "properties/properties.h"

namespace mirelt {

inline constexpr std::string_view kNoValueMessage = "Не задано значение входной величины";
inline constexpr std::string_view kNotANumberMessage = "Введенное выражение не число";
inline constexpr std::string_view kOutOfRangeMessage =
    "Значение входной величины не соответствует допустимому диапазону";

struct ResultRow {
  std::string Name;
  std::string ValueText;
  std::string OutUnit;
};

struct CalcOutcome {
  std::optional<std::string> Error;  // one of the three messages, or none
  std::vector<ResultRow> Rows;       // in table order; empty on error
  std::vector<double> Values;        // each row's value before it is written, in its OutUnit
  // Each row's value is an extrapolation: the state lies above 623.15 K and the value rests
  // on regions 1 and 2 (RestsOnRegions1And2).
  std::vector<bool> Extrapolated;
  double Pressure = 0;  // the saturation pressure found, MPa; 0 on error
};

struct PressureOutcome {
  std::optional<std::string_view> error;  // one of the three messages, or none
  double pressure = 0;                    // MPa
};

// The saturation pressure for valueText in the InUnit of the property at knownIndex, as a
// calculation finds it; sets nothing.
PressureOutcome SaturationPressureFor(int knownIndex, const std::string& valueText,
                                      char decimalSeparator);

// Reads valueText in the InUnit of the property at knownIndex of PropertyList, finds the
// saturation pressure and computes every shown property but the known one (knownName, the
// text of the list of known properties). On error sets ErrorMsg and leaves every Value as it
// was.
CalcOutcome CalculateRows(int knownIndex, const std::string& knownName,
                          const std::string& valueText, char decimalSeparator);

// Whether the value of `row` at a saturation state found from the known property `known`
// rests on the equations of regions 1 and 2, which are extrapolations above 623.15 K
// (BeyondRegions1And2). The saturation line itself holds up to the critical point: from a
// known pressure or temperature, the other of the two and the surface tension do not.
bool RestsOnRegions1And2(const TSWProperty& known, const TSWProperty& row);

// The names of the result rows, in table order: every shown property but knownName.
std::vector<std::string> ResultNames(const std::string& knownName);

// For a calculation beside the main window: sets the known property's InUnit for as long as it
// lives, then gives back that InUnit, every Value and ErrorMsg as they were.
class BorrowedProperties {
 public:
  BorrowedProperties(int knownIndex, const std::string& inUnit);
  BorrowedProperties(const BorrowedProperties&) = delete;
  BorrowedProperties& operator=(const BorrowedProperties&) = delete;
  ~BorrowedProperties();

 private:
  TSWProperty& known_;
  std::string inUnit_;
  std::string errorMsg_;
  std::vector<double> values_;
};

}  // namespace mirelt
