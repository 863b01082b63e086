#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "calculation/number_text.h"
#include "properties/accepted_edges.h"
#include "state_rows/state_rows.h"
#include "state_rows/typed_values.h"

namespace mirelt {
namespace {

constexpr int kMostSignificantDigits = 17;  // enough to tell every double apart
// A bound text may lie inside the range by this much of the bound, no more; or, for a bound
// that is zero but for the rounding of the check, by this much of the range's larger end.
constexpr double kBoundTolerance = 1e-9;
constexpr double kZeroTolerance = 1e-15;

// |value| rounded to `decimals` decimals (a negative number rounds to tens, hundreds…), its
// other digits cut off, or rounded away from zero when `away`; in fixed point with '.'.
std::string RoundedText(double value, int decimals, bool away) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                 std::chars_format::scientific, kMostSignificantDigits - 1)
                       .ptr;
  const std::string text(buffer, end);
  std::string mantissa = text.substr(0, 1) + text.substr(2, kMostSignificantDigits - 1);
  int exponent = std::atoi(text.c_str() + text.find('e') + 1);
  // The digits kept: those down to the place of 10^-decimals.
  const int digits = std::min(decimals + 1 + exponent, kMostSignificantDigits);
  const bool cut = mantissa.find_first_not_of('0', std::max(digits, 0)) != std::string::npos;
  if (digits <= 0) {
    // Below the place kept: nothing, or one unit of that place.
    mantissa = away && cut ? "1" : "0";
    exponent = -decimals;
  } else {
    mantissa.resize(digits);
    if (away && cut) {
      int i = digits - 1;
      for (; i >= 0 && mantissa[i] == '9'; --i) mantissa[i] = '0';
      if (i >= 0) {
        ++mantissa[i];
      } else {
        mantissa.insert(mantissa.begin(), '1');
        ++exponent;
      }
    }
  }
  std::string fixed;
  if (exponent < 0) {
    fixed = "0." + std::string(-exponent - 1, '0') + mantissa;
  } else {
    const std::size_t integer = static_cast<std::size_t>(exponent) + 1;
    if (mantissa.size() < integer) mantissa.append(integer - mantissa.size(), '0');
    fixed = mantissa.substr(0, integer) + "." + mantissa.substr(integer);
  }
  if (fixed.find('.') != std::string::npos) fixed.erase(fixed.find_last_not_of('0') + 1);
  if (fixed.back() == '.') fixed.pop_back();
  if (fixed.find_first_not_of("0.") == std::string::npos) return "0";
  return (value < 0 ? "-" : "") + fixed;
}

int ExponentOf(double value) {
  return value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
}

// The shortest text near `edge`, the last value `accepts` lets through at either end
// of a range whose larger end is `scale` in size, that reads back to a value it accepts:
// rounded to ever more decimals from the place of the scale's first digit, each time cut or
// away from zero, whichever of the two is accepted and nearer.
template <typename Accepts>
std::string BoundText(double edge, double scale, const Accepts& accepts) {
  // An edge that is zero but for the rounding of the check names zero.
  const double zero = kZeroTolerance * std::fabs(scale);
  const double tolerance = std::fabs(edge) <= zero ? zero : kBoundTolerance * std::fabs(edge);
  const int last = kMostSignificantDigits - 1 - ExponentOf(edge);
  for (int decimals = -ExponentOf(scale); decimals < last; ++decimals) {
    std::string best;
    double bestDistance = tolerance;
    for (const std::string& candidate :
         {RoundedText(edge, decimals, false), RoundedText(edge, decimals, true)}) {
      const double read = static_cast<double>(StrToFloat(candidate, '.'));
      const double distance = std::fabs(read - edge);
      if (accepts(read) && distance <= bestDistance) {
        best = candidate;
        bestDistance = distance;
      }
    }
    if (!best.empty()) return best;
  }
  // Seventeen digits read back to the edge itself.
  return RoundedText(edge, last, false);
}

std::string WithSeparator(std::string text, char decimalSeparator) {
  if (const auto point = text.find('.'); point != std::string::npos) text[point] = decimalSeparator;
  return text;
}

// The verb after the name: "Давление должно", "Температура должна".
std::string_view MustFor(StateQuantity quantity) {
  return quantity == StateQuantity::kPressure ? "должно" : "должна";
}

}  // namespace

std::string RefusalMessage(const Refusal& refusal, const std::string& unit, char decimalSeparator) {
  const StateQuantity quantity = RefusedQuantity(refusal);
  const auto accepts = [&](double typed) {
    const double value = InternalValue(quantity, typed, unit);
    return value >= refusal.lowest && value <= refusal.highest;
  };
  const auto [lowest, highest] = AcceptedEdges(accepts, ValueInUnit(quantity, refusal.lowest, unit),
                                               ValueInUnit(quantity, refusal.highest, unit));
  // An enthalpy's or entropy's range is that of the pressure given with it.
  const std::string_view where =
      quantity == StateQuantity::kPressure || quantity == StateQuantity::kTemperature
          ? " "
          : " при заданном давлении ";
  const double scale = std::max(std::fabs(lowest), std::fabs(highest));
  return std::string(QuantityName(quantity)) + std::string(where) + std::string(MustFor(quantity)) +
         " лежать в пределах от " +
         WithSeparator(BoundText(lowest, scale, accepts), decimalSeparator) + " до " +
         WithSeparator(BoundText(highest, scale, accepts), decimalSeparator) + " " + unit;
}

}  // namespace mirelt
