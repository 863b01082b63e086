#pragma once

// The second line under the window's message for a refused value: what the command line may
// do about it.

#include <string>
#include <string_view>

#include "properties/properties.h"

namespace mirelt {

// The line naming the other decimal separator when `text` is no number with
// `decimalSeparator` but one with the other; empty otherwise.
std::string SeparatorHint(std::string_view text, char decimalSeparator);

// "допустимо: от … до … UNIT" when `text` reads as a number outside the bounds that
// `property` accepts in `unit`; empty otherwise (a value inside them that has no saturation
// state is refused by the calculation, not by its range).
std::string AcceptedRangeHint(const TSWProperty& property, const std::string& unit,
                              std::string_view text, char decimalSeparator);

}  // namespace mirelt
