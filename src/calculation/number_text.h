#pragma once

// Number text as the user types and reads it: locale-independent, with the decimal
// separator passed in.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "equations/extended.h"

namespace mirelt {

// A text that is not a number. Its message is never shown: callers report their own text.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number text taken apart: the value is ±integerDigits.fractionDigits × 10^exponent. The
// digit texts point into the text that was read.
struct DecimalText {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  int exponent = 0;
};

// The pieces of a text that StrToFloat accepts as to its syntax; nothing for any other text.
std::optional<DecimalText> ReadDecimalText(std::string_view text, char decimalSeparator);

// Reads blanks, an optional sign, digits with at most one decimal separator, an optional
// exponent (E or e, optional sign, digits) and blanks, and nothing else. Throws
// EConvertError for any other text and for a value beyond the extended range. The value is
// correctly rounded; one too small for the extended range reads as zero with the text's sign.
Extended StrToFloat(std::string_view text, char decimalSeparator);

// The fixed-point form with `digits` decimals and at most `precision` significant digits,
// or the scientific form when the integer part has more than `precision` digits. Precision
// is held to 2..18 and digits to at most 18. Infinities and NaN are written INF, -INF, NAN.
std::string FloatToStrF(Extended value, int precision, int digits, char decimalSeparator);

}  // namespace mirelt
