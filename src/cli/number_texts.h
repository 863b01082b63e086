#pragma once

// Number texts of mirelt-cli beyond the window's: values for scripts, bounds for messages.

#include <string>

namespace mirelt {

// The shortest decimal text that reads back to exactly `value`, with `decimalSeparator`.
std::string ShortestText(double value, char decimalSeparator);

// A short decimal text no further than a millionth from `edge` that lies on its inner side:
// at or above it for a lower bound (`lower`), at or below it for an upper one, as StrToFloat
// reads it.
std::string InnerBoundText(double edge, bool lower, char decimalSeparator);

}  // namespace mirelt
