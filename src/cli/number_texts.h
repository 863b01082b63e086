#pragma once

// Number texts of mirelt-cli beyond the window's: values for scripts, bounds for messages.

#include <string>

namespace mirelt {

// The shortest decimal text that reads back to exactly `value`, with `decimalSeparator`.
std::string ShortestText(double value, char decimalSeparator);

// The shortest decimal text that names `edge`, the last value a check accepts, as a lower
// (`lower`) or upper bound: one that reads back to it but for the rounding of the check (a
// few units in the last place of a double: 0.000611 for the double just above it), or one on
// its inner side no further than a millionth from it.
std::string BoundText(double edge, bool lower, char decimalSeparator);

// The text with the zeros that end its decimals dropped, and the separator if none is left.
std::string WithoutTrailingZeros(std::string text, char decimalSeparator);

}  // namespace mirelt
