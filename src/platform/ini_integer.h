#pragma once

// The number format of integer values in the settings file. Internal to the platform library.

#include <optional>
#include <string_view>

namespace mirelt {

// Reads a decimal integer with an optional sign, or a hexadecimal one after "0x", "0X" or "$".
// Hexadecimal text stands for a 32-bit pattern, so "0xFFFFFFFF" is -1. Anything else, an empty
// text, trailing characters and values outside 32 bits give nothing.
std::optional<int> ParseIniInteger(std::string_view text);

}  // namespace mirelt
