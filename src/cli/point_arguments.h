#pragma once

// The arguments of `point`: the pressure and one of the temperature, enthalpy and entropy,
// each a key and its value, in either order.

#include <string>
#include <variant>
#include <vector>

#include "state_rows/state_rows.h"

namespace mirelt {

struct PointArguments {
  StateQuantity other = StateQuantity::kTemperature;
  std::string pressureText;
  std::string otherText;
};

// From the four words KEY VALUE KEY VALUE, or the usage message that refuses them.
std::variant<PointArguments, std::string> ReadPointArguments(const std::vector<std::string>& words);

}  // namespace mirelt
