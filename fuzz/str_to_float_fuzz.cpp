// Reading number text: any bytes, with either decimal separator. The first byte picks the
// separator; the rest is the text.

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "calculation/number_text.h"
#include "fuzz_check.h"

namespace mirelt {
namespace {

std::optional<Extended> Read(std::string_view text, char separator) {
  try {
    return StrToFloat(text, separator);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

bool SameBits(Extended a, Extended b) {
  // The ten bytes of the value; the padding after them is not part of it.
  return std::memcmp(&a, &b, 10) == 0;
}

}  // namespace
}  // namespace mirelt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mirelt;
  if (size == 0) return 0;
  const char separator = data[0] & 1 ? ',' : '.';
  const char other = separator == ',' ? '.' : ',';
  const std::string text(AsText(data + 1, size - 1));

  const auto value = Read(text, separator);
  if (value) FUZZ_CHECK(std::isfinite(*value));

  // The separator is only a spelling: written with the other one, the text means the same.
  if (text.find(other) == std::string::npos) {
    std::string respelled = text;
    for (char& c : respelled) {
      if (c == separator) c = other;
    }
    const auto same = Read(respelled, other);
    FUZZ_CHECK(same.has_value() == value.has_value());
    if (value) FUZZ_CHECK(SameBits(*same, *value));
  }

  // Blanks around the number change nothing.
  const auto padded = Read(" " + text + " ", separator);
  FUZZ_CHECK(padded.has_value() == value.has_value());
  if (value) FUZZ_CHECK(SameBits(*padded, *value));
  return 0;
}
