#include "cli/escaped_text.h"

#include <cstdint>

namespace mirelt {
namespace {

// The length of the well-formed UTF-8 sequence of a printable character at the start of
// `text`, or 0 (RFC 3629: no overlong forms, no surrogates, nothing beyond U+10FFFF).
std::size_t PrintableSequence(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7F && lead != '\\' ? 1 : 0;
  std::size_t length = 0;
  std::uint8_t low = 0x80;  // the range of the second byte, narrower after some leads
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    if (lead == 0xC2) low = 0xA0;  // U+0080..U+009F are the C1 controls
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

std::string Escaped(std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string escaped;
  while (!text.empty()) {
    std::size_t taken = PrintableSequence(text);
    if (taken > 0) {
      escaped.append(text.substr(0, taken));
    } else {
      const auto byte = static_cast<std::uint8_t>(text.front());
      escaped += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
      taken = 1;
    }
    text.remove_prefix(taken);
  }
  return escaped;
}

}  // namespace mirelt
