// The calculation end to end, as the main window runs it: any known property, input unit,
// unit system, choice of shown properties, separator and typed text. The first five bytes
// pick the settings; the rest is the text.

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calculation_checks.h"
#include "fuzz_check.h"

namespace {

constexpr std::size_t kSettingBytes = 5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mirelt;
  if (size < kSettingBytes) return 0;
  TPropertyList& list = PropertyObjects();

  const int knownIndex = data[0] % static_cast<int>(list.size());
  TSWProperty& known = *list[knownIndex].Object;
  known.InUnit = known.GetUnit(1 + data[1] % known.UnitCount);
  UnitSystem = data[2] & 1;
  const unsigned shown = data[3] | (data[4] & 1) << 8;
  for (std::size_t i = 0; i < list.size(); ++i) {
    TSWProperty& property = *list[i].Object;
    property.OutUnit = property.GetUnit(UnitSystem + 1);
    property.Show = (shown >> i & 1) != 0;
    property.Value = static_cast<double>(i) + 0.5;
  }
  const char separator = data[4] & 2 ? ',' : '.';
  const std::string text(AsText(data + kSettingBytes, size - kSettingBytes));

  const CalcOutcome outcome = CalculateRows(knownIndex, list[knownIndex].Name, text, separator);
  if (outcome.Error) {
    FUZZ_CHECK(IsCalculationMessage(*outcome.Error) && ErrorMsg == *outcome.Error);
    FUZZ_CHECK(outcome.Rows.empty());
    for (std::size_t i = 0; i < list.size(); ++i) {
      FUZZ_CHECK(list[i].Object->Value == static_cast<double>(i) + 0.5);
    }
    return 0;
  }
  // A row for every shown property but the known one, each a finite number that reads back.
  std::size_t row = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].Object->Show || static_cast<int>(i) == knownIndex) continue;
    FUZZ_CHECK(row < outcome.Rows.size());
    FUZZ_CHECK(outcome.Rows[row].Name == list[i].Name);
    FUZZ_CHECK(std::isfinite(list[i].Object->Value));
    FUZZ_CHECK(ReadsBack(outcome.Rows[row].ValueText, separator));
    ++row;
  }
  FUZZ_CHECK(row == outcome.Rows.size());
  return 0;
}
