// The wet-steam calculation as its window runs it: any saturation state (known property,
// unit, text), any mixture quantity, unit and text, either separator, either unit system.
// The first five bytes pick the settings; the rest is the two texts, cut at a zero byte.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calculation_checks.h"
#include "fuzz_check.h"
#include "split_input.h"
#include "wet_steam/wet_steam.h"

namespace {

constexpr std::size_t kSettingBytes = 5;
constexpr std::size_t kRows = 7;  // p, T, x, wetness, h, s, v
constexpr std::size_t kDrynessRow = 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mirelt;
  if (size < kSettingBytes) return 0;
  TPropertyList& list = PropertyObjects();

  WetSteamRequest request;
  request.knownIndex = data[0] % static_cast<int>(list.size());
  TSWProperty& known = *list[request.knownIndex].Object;
  request.inUnit = known.GetUnit(1 + data[1] % known.UnitCount);
  UnitSystem = data[2] & 1;
  request.quantity = static_cast<MixtureQuantity>(data[3] % kMixtureQuantityNames.size());
  const std::vector<std::string> units = MixtureUnits(request.quantity);
  if (!units.empty()) request.mixtureUnit = units[data[4] % units.size()];
  request.decimalSeparator = data[2] & 2 ? ',' : '.';
  const auto texts = Split(AsText(data + kSettingBytes, size - kSettingBytes), '\0');
  request.valueText = texts[0];
  if (texts.size() > 1) request.mixtureText = texts[1];

  const std::string knownUnit = known.InUnit;
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i].Object->OutUnit = list[i].Object->GetUnit(UnitSystem + 1);
    list[i].Object->Value = static_cast<double>(i) + 0.5;
  }

  const WetSteamOutcome outcome = CalculateWetSteam(request);
  // The main window's objects see nothing of it.
  FUZZ_CHECK(known.InUnit == knownUnit);
  for (std::size_t i = 0; i < list.size(); ++i) {
    FUZZ_CHECK(list[i].Object->Value == static_cast<double>(i) + 0.5);
  }
  const bool dryness = request.quantity == MixtureQuantity::kDryness;
  if (outcome.error) {
    FUZZ_CHECK(outcome.rows.empty());
    const std::string& error = *outcome.error;
    FUZZ_CHECK(IsCalculationMessage(error) ||
               error == (dryness ? kDrynessOutOfRangeMessage : kNotWetSteamMessage));
    return 0;
  }
  FUZZ_CHECK(outcome.dryness >= 0 && outcome.dryness <= 1);
  FUZZ_CHECK(outcome.rows.size() == kRows);
  FUZZ_CHECK(outcome.rows[kDrynessRow].Name == kDrynessName);
  for (const ResultRow& row : outcome.rows) {
    FUZZ_CHECK(ReadsBack(row.ValueText, request.decimalSeparator));
    FUZZ_CHECK(row.ValueText.find_first_not_of("0123456789,.-") == std::string::npos);
  }
  // The shown dryness is x rounded: never outside [0, 1] either.
  const double shownDryness = static_cast<double>(
      StrToFloat(outcome.rows[kDrynessRow].ValueText, request.decimalSeparator));
  FUZZ_CHECK(shownDryness >= 0 && shownDryness <= 1);
  return 0;
}
