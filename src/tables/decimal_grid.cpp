#include <algorithm>
#include <string>

#include "tables/characters.h"
#include "tables/tables.h"

namespace mirelt {
namespace {

// An exact decimal: the digits of |value| × 10^scale, most significant first, without leading
// zeros (empty for zero), and the sign. The scale is the grid's, shared by all its values.
struct ScaledDecimal {
  bool negative = false;
  std::string digits;
};

int Decimals(const DecimalText& number) {
  return std::max(0, static_cast<int>(number.fractionDigits.size()) - number.exponent);
}

ScaledDecimal Scaled(const DecimalText& number, int scale) {
  ScaledDecimal value;
  value.digits = std::string(number.integerDigits) + std::string(number.fractionDigits);
  // Not negative: the scale is at least the text's own decimals.
  const long zeros = number.exponent - std::ssize(number.fractionDigits) + scale;
  value.digits.append(static_cast<std::size_t>(zeros), '0');
  value.digits.erase(0, std::min(value.digits.find_first_not_of('0'), value.digits.size()));
  value.negative = number.negative && !value.digits.empty();
  return value;
}

int CompareMagnitudes(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

int Compare(const ScaledDecimal& a, const ScaledDecimal& b) {
  if (a.negative != b.negative) return a.negative ? -1 : 1;
  const int magnitudes = CompareMagnitudes(a.digits, b.digits);
  return a.negative ? -magnitudes : magnitudes;
}

// Schoolbook addition and subtraction (larger minus smaller) of digit strings.
std::string AddMagnitudes(const std::string& a, const std::string& b) {
  std::string sum;
  int carry = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
    const int digit = carry + (i < a.size() ? a[a.size() - 1 - i] - '0' : 0) +
                      (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    sum += static_cast<char>('0' + digit % 10);
    carry = digit / 10;
  }
  std::reverse(sum.begin(), sum.end());
  return sum;
}

std::string SubtractMagnitudes(const std::string& larger, const std::string& smaller) {
  std::string difference;
  int borrow = 0;
  for (std::size_t i = 0; i < larger.size(); ++i) {
    int digit = larger[larger.size() - 1 - i] - '0' - borrow -
                (i < smaller.size() ? smaller[smaller.size() - 1 - i] - '0' : 0);
    borrow = digit < 0;
    difference += static_cast<char>('0' + digit + 10 * borrow);
  }
  difference.erase(difference.find_last_not_of('0') + 1);
  std::reverse(difference.begin(), difference.end());
  return difference;
}

// Schoolbook multiplication by a small factor.
std::string MultiplyMagnitude(const std::string& digits, int factor) {
  std::string product;
  long carry = 0;
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    carry += (*digit - '0') * static_cast<long>(factor);
    product += static_cast<char>('0' + carry % 10);
    carry /= 10;
  }
  for (; carry > 0; carry /= 10) product += static_cast<char>('0' + carry % 10);
  std::reverse(product.begin(), product.end());
  return product;
}

ScaledDecimal Add(const ScaledDecimal& a, const ScaledDecimal& b) {
  if (a.negative == b.negative) return {a.negative, AddMagnitudes(a.digits, b.digits)};
  const bool aLarger = CompareMagnitudes(a.digits, b.digits) >= 0;
  const ScaledDecimal& larger = aLarger ? a : b;
  const ScaledDecimal& smaller = aLarger ? b : a;
  ScaledDecimal sum{larger.negative, SubtractMagnitudes(larger.digits, smaller.digits)};
  sum.negative = sum.negative && !sum.digits.empty();
  return sum;
}

ScaledDecimal Negated(const ScaledDecimal& value) {
  return {!value.negative && !value.digits.empty(), value.digits};
}

// What is left of `span` after the most whole steps that fit in it, when fewer than
// kMaxTableRows fit; nothing otherwise. No more than a few subtractions.
std::optional<std::string> RemainderOfFewSteps(std::string span, const std::string& step) {
  if (CompareMagnitudes(span, MultiplyMagnitude(step, kMaxTableRows)) >= 0) return std::nullopt;
  for (auto shift = std::ssize(span) - std::ssize(step); shift >= 0; --shift) {
    const std::string shifted = step + std::string(static_cast<std::size_t>(shift), '0');
    while (CompareMagnitudes(span, shifted) >= 0) span = SubtractMagnitudes(span, shifted);
  }
  return span;
}

// The digits that Text writes, the 0 before the separator included.
long WrittenDigits(const ScaledDecimal& value, int scale) {
  return std::max(std::ssize(value.digits), static_cast<long>(scale) + 1);
}

std::string Text(const ScaledDecimal& value, int scale, char separator) {
  std::string digits = value.digits;
  if (std::ssize(digits) <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
  if (scale > 0) digits.insert(digits.size() - scale, 1, separator);
  return (value.negative ? "-" : "") + digits;
}

struct Field {
  std::string_view text;
  std::string_view noValueMessage;
  std::string_view notANumberMessage;
  std::string_view tooLongMessage;
};

// UTF-8 takes at most four bytes a character: a longer text is refused without counting.
bool TooLong(std::string_view text) {
  return std::ssize(text) > 4 * kMaxFieldLength ||
         CharacterCount(text) > static_cast<std::size_t>(kMaxFieldLength);
}

// The text's pieces, or the message for a field that is too long, empty or not a number as
// the value box would read it.
std::optional<DecimalText> Read(const Field& field, char separator, std::string& error) {
  if (TooLong(field.text)) {
    error = field.tooLongMessage;
    return std::nullopt;
  }
  const auto number = ReadDecimalText(field.text, separator);
  bool readable = number.has_value();
  if (readable) {
    try {
      StrToFloat(field.text, separator);
    } catch (const EConvertError&) {
      readable = false;  // beyond the extended range
    }
  }
  if (!readable) error = field.text.empty() ? field.noValueMessage : field.notANumberMessage;
  return readable ? number : std::nullopt;
}

}  // namespace

GridOutcome KnownValueTexts(std::string_view from, std::string_view to, std::string_view step,
                            char decimalSeparator) {
  const Field fields[] = {{from, kNoFromMessage, kFromNotANumberMessage, kFromTooLongMessage},
                          {to, kNoToMessage, kToNotANumberMessage, kToTooLongMessage},
                          {step, kNoStepMessage, kStepNotANumberMessage, kStepTooLongMessage}};
  DecimalText numbers[3];
  for (int i = 0; i < 3; ++i) {
    std::string error;
    const auto number = Read(fields[i], decimalSeparator, error);
    if (!number) return {error, {}};
    numbers[i] = *number;
  }
  // Exponents stop at 4 999, so the scaled digits are some 10 000 at most and no check below
  // costs more than reading the fields did.
  const int scale = std::max({Decimals(numbers[0]), Decimals(numbers[1]), Decimals(numbers[2])});
  const ScaledDecimal first = Scaled(numbers[0], scale);
  const ScaledDecimal last = Scaled(numbers[1], scale);
  const ScaledDecimal increment = Scaled(numbers[2], scale);
  if (increment.negative || increment.digits.empty())
    return {std::string(kStepNotPositiveMessage), {}};
  if (Compare(first, last) > 0) return {std::string(kFromAboveToMessage), {}};
  const auto remainder = RemainderOfFewSteps(Add(last, Negated(first)).digits, increment.digits);
  if (!remainder) return {std::string(kTooManyRowsMessage), {}};
  // The largest |value|, and so the longest text, is at one end.
  const ScaledDecimal lastValue = Add(last, Negated({false, *remainder}));
  if (std::max(WrittenDigits(first, scale), WrittenDigits(lastValue, scale)) > kMaxValueDigits)
    return {std::string(kTooManyDigitsMessage), {}};

  GridOutcome outcome;
  for (ScaledDecimal value = first; Compare(value, lastValue) <= 0; value = Add(value, increment))
    outcome.values.push_back(Text(value, scale, decimalSeparator));
  return outcome;
}

}  // namespace mirelt
