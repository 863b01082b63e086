#include "cli/refusal_hints.h"

#include <optional>

#include "calculation/calculation.h"
#include "cli/cli_texts.h"
#include "cli/number_texts.h"

namespace mirelt {
namespace {

std::optional<double> Read(std::string_view text, char decimalSeparator) {
  try {
    return static_cast<double>(StrToFloat(text, decimalSeparator));
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

}  // namespace

std::string SeparatorHint(std::string_view text, char decimalSeparator) {
  const bool comma = decimalSeparator == ',';
  if (Read(text, decimalSeparator) || !Read(text, comma ? '.' : ',')) return {};
  return std::string(comma ? kUseCommaHint : kUsePointHint) + "\n";
}

std::string AcceptedRangeHint(const TSWProperty& property, const std::string& unit,
                              std::string_view text, char decimalSeparator) {
  const auto bounds = property.AcceptedBounds(unit);
  const auto value = Read(text, decimalSeparator);
  if (!bounds || !value || (*value >= bounds->first && *value <= bounds->second)) return {};
  return AcceptedRangeText(InnerBoundText(bounds->first, true, decimalSeparator),
                           InnerBoundText(bounds->second, false, decimalSeparator), unit);
}

}  // namespace mirelt
