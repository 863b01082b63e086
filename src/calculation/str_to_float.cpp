#include <cstddef>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "calculation/number_text.h"

namespace mirelt {
namespace {

// Exponent digits are read only while the exponent is below this, so no exponent exceeds 4999;
// a digit left over spoils the text.
constexpr int kExponentReadLimit = 500;

// Walks a text from the front, one piece of the number syntax at a time.
class TextReader {
 public:
  explicit TextReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ == text_.size(); }

  // Takes `c` when it comes next.
  bool Take(char c) {
    if (AtEnd() || text_[position_] != c) return false;
    ++position_;
    return true;
  }

  bool NextIsDigit() const {
    return !AtEnd() && text_[position_] >= '0' && text_[position_] <= '9';
  }

  int TakeDigit() { return text_[position_++] - '0'; }

  std::string_view TakeDigits() {
    const std::size_t start = position_;
    while (NextIsDigit()) ++position_;
    return text_.substr(start, position_ - start);
  }

  // Blanks are spaces only: tabs and other white space make the text invalid.
  void SkipBlanks() {
    while (Take(' ')) {
    }
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

// After E: an optional sign and digits; no digits at all count as 0.
int ReadExponent(TextReader& reader) {
  const bool negative = reader.Take('-');
  if (!negative) reader.Take('+');
  int exponent = 0;
  while (exponent < kExponentReadLimit && reader.NextIsDigit()) {
    exponent = exponent * 10 + reader.TakeDigit();
  }
  return negative ? -exponent : exponent;
}

// The value of a number in the classic locale's syntax, correctly rounded to extended.
// std::from_chars would do, but it fails on results in the subnormal range. The stream fails
// only on overflow: a result below half the smallest subnormal is zero of the text's sign,
// as rounding to nearest gives it.
Extended ReadClassicNumber(const std::string& text) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  Extended value = 0;
  stream >> value;
  if (stream.fail()) throw EConvertError("beyond the extended range: " + text);
  return value;
}

}  // namespace

std::optional<DecimalText> ReadDecimalText(std::string_view text, char decimalSeparator) {
  TextReader reader(text);
  reader.SkipBlanks();
  DecimalText number;
  number.negative = reader.Take('-');
  if (!number.negative) reader.Take('+');
  number.integerDigits = reader.TakeDigits();
  const bool hasSeparator = reader.Take(decimalSeparator);
  if (number.integerDigits.empty() && !hasSeparator) return std::nullopt;
  if (hasSeparator) number.fractionDigits = reader.TakeDigits();
  number.exponent = reader.Take('E') || reader.Take('e') ? ReadExponent(reader) : 0;
  reader.SkipBlanks();
  if (!reader.AtEnd()) return std::nullopt;
  return number;
}

Extended StrToFloat(std::string_view text, char decimalSeparator) {
  const auto number = ReadDecimalText(text, decimalSeparator);
  if (!number) throw EConvertError("not a number");
  // The same number with '.' as separator, for the standard conversion. The leading 0 gives
  // the separator alone a digit.
  std::string classic = number->negative ? "-0" : "0";
  classic += number->integerDigits;
  classic += '.';
  classic += number->fractionDigits;
  classic += 'e';
  classic += std::to_string(number->exponent);
  return ReadClassicNumber(classic);
}

}  // namespace mirelt
