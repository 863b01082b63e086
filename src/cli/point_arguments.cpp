#include "cli/point_arguments.h"

#include <optional>
#include <string_view>
#include <utility>

#include "cli/cli_texts.h"
#include "cli/escaped_text.h"

namespace mirelt {
namespace {

constexpr std::pair<std::string_view, StateQuantity> kKeys[] = {{"p", StateQuantity::kPressure},
                                                                {"T", StateQuantity::kTemperature},
                                                                {"h", StateQuantity::kEnthalpy},
                                                                {"s", StateQuantity::kEntropy}};

std::optional<StateQuantity> QuantityOfKey(std::string_view key) {
  for (const auto& [name, quantity] : kKeys) {
    if (key == name) return quantity;
  }
  return std::nullopt;
}

}  // namespace

std::variant<PointArguments, std::string> ReadPointArguments(
    const std::vector<std::string>& words) {
  std::optional<StateQuantity> quantities[2];
  for (std::size_t i = 0; i < 2; ++i) {
    quantities[i] = QuantityOfKey(words[2 * i]);
    if (!quantities[i]) return std::string(kUnknownPointKeyMessage) + Escaped(words[2 * i]);
  }
  if (quantities[0] == quantities[1]) return PointKeyTwiceMessage(words[0]);
  const bool pressureFirst = quantities[0] == StateQuantity::kPressure;
  if (!pressureFirst && quantities[1] != StateQuantity::kPressure) {
    return std::string(kNoPointPressureMessage);
  }
  const std::size_t other = pressureFirst ? 1 : 0;
  return PointArguments{*quantities[other], words[2 * (1 - other) + 1], words[2 * other + 1]};
}

}  // namespace mirelt
