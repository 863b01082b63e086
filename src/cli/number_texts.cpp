#include "cli/number_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "calculation/calculation.h"

namespace mirelt {
namespace {

constexpr int kMostSignificantDigits = 17;
constexpr double kBoundTolerance = 1e-6;  // relative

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
  std::string text(buffer, error == std::errc() ? end : buffer);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

}  // namespace

std::string ShortestText(double value, char decimalSeparator) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return WithSeparator(std::string(buffer, error == std::errc() ? end : buffer), decimalSeparator);
}

std::string InnerBoundText(double edge, bool lower, char decimalSeparator) {
  const int magnitude = edge == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(edge))));
  for (int digits = 1; digits <= kMostSignificantDigits; ++digits) {
    const int decimals = digits - 1 - magnitude;
    const double step = std::pow(10.0, -std::max(decimals, 0));
    const double nearest = std::round(edge / step) * step;
    // The nearest text of these digits, or the next one inwards when it lies outside.
    for (const double candidate : {nearest, lower ? nearest + step : nearest - step}) {
      const std::string text = Fixed(candidate, decimals);
      const double read = static_cast<double>(StrToFloat(text, '.'));
      const bool inside = lower ? read >= edge : read <= edge;
      if (inside && std::fabs(read - edge) <= kBoundTolerance * std::fabs(edge)) {
        return WithSeparator(text, decimalSeparator);
      }
    }
  }
  return ShortestText(edge, decimalSeparator);
}

}  // namespace mirelt
