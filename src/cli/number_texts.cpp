#include "cli/number_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "calculation/calculation.h"

namespace mirelt {
namespace {

constexpr int kMostSignificantDigits = 17;
constexpr double kBoundTolerance = 1e-6;  // relative, on the inner side
// Reading a text, converting it to the check's unit and rounding each to a double moves it by
// no more than this many units in the last place.
constexpr int kCheckRoundingUlps = 4;

std::string WithSeparator(std::string text, char decimalSeparator) {
  std::ranges::replace(text, '.', decimalSeparator);
  return text;
}

// `value` in fixed point with `decimals` decimals (none when negative), trailing zeros of the
// decimals dropped.
std::string Fixed(double value, int decimals) {
  char buffer[512];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::fixed, std::max(decimals, 0));
  return WithoutTrailingZeros(std::string(buffer, error == std::errc() ? end : buffer), '.');
}

}  // namespace

std::string ShortestText(double value, char decimalSeparator) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return WithSeparator(std::string(buffer, error == std::errc() ? end : buffer), decimalSeparator);
}

std::string WithoutTrailingZeros(std::string text, char decimalSeparator) {
  if (text.find(decimalSeparator) != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == decimalSeparator) text.pop_back();
  }
  return text;
}

std::string BoundText(double edge, bool lower, char decimalSeparator) {
  const double rounding =
      kCheckRoundingUlps * (std::nextafter(std::fabs(edge), HUGE_VAL) - std::fabs(edge));
  const int magnitude = edge == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(edge))));
  for (int digits = 1; digits <= kMostSignificantDigits; ++digits) {
    const int decimals = digits - 1 - magnitude;
    const double step = std::pow(10.0, -std::max(decimals, 0));
    const double nearest = std::round(edge / step) * step;
    // The nearest text of these digits, or the next one inwards when it lies too far out.
    for (const double candidate : {nearest, lower ? nearest + step : nearest - step}) {
      const std::string text = Fixed(candidate, decimals);
      const double read = static_cast<double>(StrToFloat(text, '.'));
      const double distance = std::fabs(read - edge);
      const bool inside = lower ? read >= edge : read <= edge;
      if (distance <= rounding || (inside && distance <= kBoundTolerance * std::fabs(edge))) {
        return WithSeparator(text, decimalSeparator);
      }
    }
  }
  return ShortestText(edge, decimalSeparator);
}

}  // namespace mirelt
