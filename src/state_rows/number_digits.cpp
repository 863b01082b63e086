#include "state_rows/number_digits.h"

#include <algorithm>
#include <cmath>

#include "calculation/number_text.h"

namespace mirelt {
namespace {

constexpr int kSignificantDigits = 5;
// FloatToStrF's limits: decimals, and significant digits before it turns to an exponent. A
// state's values stay far below 10¹⁸ (the largest, a kinematic viscosity at the lowest
// pressure, is near 10¹¹), so the decimals alone decide.
constexpr int kMostDecimals = 18;
constexpr int kPrecision = 18;

}  // namespace

std::string ShownNumber(double value, int decimals, char decimalSeparator) {
  int shown = decimals;
  if (std::isfinite(value) && value != 0) {
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    shown = std::clamp(kSignificantDigits - 1 - magnitude, decimals, kMostDecimals);
  }
  return FloatToStrF(value, kPrecision, shown, decimalSeparator);
}

}  // namespace mirelt
