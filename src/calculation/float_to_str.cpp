#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

#include "calculation/number_text.h"

namespace mirelt {
namespace {

// An extended carries about 19 significant digits; the text shows at most 18.
constexpr int kMaxDigits = 18;
constexpr int kMinPrecision = 2;
constexpr auto kScientific = std::chars_format::scientific;
// Up to this many decimals, the exponent of the scientific form gets as many digits.
constexpr int kMaxPaddedExponentWidth = 4;

// 0.d1d2... × 10^exponent; zero has no digits and exponent 0.
struct DecimalNumber {
  std::string digits;
  int exponent = 0;
};

// The magnitude rounded to 18 significant digits.
DecimalNumber EighteenDigits(Extended magnitude) {
  // "d.<17 digits>e±x": to_chars rounds the exact binary value, ties to even. A value that
  // is a double (every shown property is) gives the same text from the double many times
  // faster.
  std::array<char, 32> text{};
  char* const first = text.data();
  char* const last = first + text.size();
  const auto asDouble = static_cast<double>(magnitude);
  const char* const end =
      asDouble == magnitude ? std::to_chars(first, last, asDouble, kScientific, kMaxDigits - 1).ptr
                            : std::to_chars(first, last, magnitude, kScientific, kMaxDigits - 1).ptr;
  constexpr std::size_t kExponentSign = kMaxDigits + 2;
  DecimalNumber number;
  number.digits.assign(1, text[0]).append(first + 2, kMaxDigits - 1);
  int powerOfTen = 0;
  std::from_chars(first + kExponentSign + (text[kExponentSign] == '+'), end, powerOfTen);
  number.exponent = powerOfTen + 1;
  return number;
}

// Keeps at most `count` significant digits, rounding half away from zero on the digits there
// are, and drops trailing zeros. A negative count leaves zero.
void KeepSignificantDigits(DecimalNumber& number, long long count) {
  if (count < 0) {
    number = {};
    return;
  }
  std::string& digits = number.digits;
  if (count < std::ssize(digits)) {
    const bool roundUp = digits[count] >= '5';
    digits.resize(count);
    if (roundUp) {
      // Nines that carry become zeros, which would be dropped anyway.
      while (!digits.empty() && digits.back() == '9') digits.pop_back();
      if (digits.empty()) {
        digits = "1";
        ++number.exponent;
      } else {
        ++digits.back();
      }
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);  // npos + 1 is 0: nothing is left
  if (digits.empty()) number.exponent = 0;         // rounded to zero: written as zero
}

// The first digit, the others after the separator, and E with exponent − 1. Only an exponent
// above Precision (at least 2) gets here, so the exponent written is positive.
std::string ScientificForm(const DecimalNumber& number, int digits, char separator) {
  std::string text(1, number.digits.front());
  if (number.digits.size() > 1) {
    text += separator;
    text.append(number.digits, 1);
  }
  text += 'E';
  const std::string exponent = std::to_string(number.exponent - 1);
  const int width = digits <= kMaxPaddedExponentWidth ? digits : 0;
  text.append(std::max(0, width - static_cast<int>(exponent.size())), '0');
  return text + exponent;
}

// The integer part (0 below 1, zeros after the digits run out) and exactly `digits` decimals.
std::string FixedForm(const DecimalNumber& number, int digits, char separator) {
  std::string integerPart = "0";
  std::string decimals = number.digits;
  if (number.exponent > 0) {
    const auto integerLength = static_cast<std::size_t>(number.exponent);
    decimals.resize(std::max(decimals.size(), integerLength), '0');
    integerPart = decimals.substr(0, integerLength);
    decimals.erase(0, integerLength);
  } else {
    decimals.insert(0, -number.exponent, '0');
  }
  if (digits <= 0) return integerPart;
  decimals.resize(digits, '0');
  return integerPart + separator + decimals;
}

}  // namespace

std::string FloatToStrF(Extended value, int precision, int digits, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  precision = std::clamp(precision, kMinPrecision, kMaxDigits);
  digits = std::min(digits, kMaxDigits);

  DecimalNumber number = value == 0 ? DecimalNumber{} : EighteenDigits(std::fabs(value));
  // Digits has no lower limit; the sum is taken wide so that it cannot overflow.
  KeepSignificantDigits(number, std::min<long long>(precision, 0LL + number.exponent + digits));

  const std::string sign = value < 0 && !number.digits.empty() ? "-" : "";
  return sign + (number.exponent > precision ? ScientificForm(number, digits, decimalSeparator)
                                             : FixedForm(number, digits, decimalSeparator));
}

}  // namespace mirelt
