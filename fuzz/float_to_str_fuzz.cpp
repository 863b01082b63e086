// Writing number text: any double, precision, decimals and separator. The text of a
// finite value reads back, and reads back as a value that is written the same way again.

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "calculation/number_text.h"
#include "fuzz_check.h"

namespace {

// The values the program writes are doubles (shown properties, converted units); their
// extended form is what the function receives. (Near the largest extended value, a text
// rounded up to fewer digits would lie beyond the extended range and not read back.)
constexpr std::size_t kValueBytes = sizeof(double);

mirelt::Extended ValueFrom(const std::uint8_t* bytes) {
  double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mirelt;
  if (size < kValueBytes + 3) return 0;
  const Extended value = ValueFrom(data);
  const int precision = static_cast<std::int8_t>(data[kValueBytes]) % 24;
  const int digits = static_cast<std::int8_t>(data[kValueBytes + 1]) % 24;
  const char separator = data[kValueBytes + 2] & 1 ? ',' : '.';

  const std::string text = FloatToStrF(value, precision, digits, separator);
  if (std::isnan(value)) {
    FUZZ_CHECK(text == "NAN");
    return 0;
  }
  if (std::isinf(value)) {
    FUZZ_CHECK(text == (value < 0 ? "-INF" : "INF"));
    return 0;
  }
  std::optional<Extended> readBack;
  try {
    readBack = StrToFloat(text, separator);
  } catch (const EConvertError&) {
  }
  FUZZ_CHECK(readBack.has_value());
  FUZZ_CHECK(FloatToStrF(*readBack, precision, digits, separator) == text);
  return 0;
}
