#pragma once

// The number text of a state's rows.

#include <string>

namespace mirelt {

// `value` in fixed point with `decimals` decimals, or more where fewer would show less than
// five significant digits; never an exponent for a finite value.
std::string ShownNumber(double value, int decimals, char decimalSeparator);

}  // namespace mirelt
