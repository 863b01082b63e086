/*
 * Picks the base from the prefix and passes the remaining digits to one shared parser, which
 * yields an unsigned 64-bit magnitude; the hexadecimal and decimal paths then each check their own
 * 32-bit range before narrowing to int.
 */
#include "platform/ini_integer.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace mirelt {
namespace {

// The digits must make up the whole text: from_chars alone would stop at the first stray
// character.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base) {
  std::uint64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  // No digits at all, as in a bare "0x", is an error too, and so is overflow of 64 bits.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<int> ParseHexadecimal(std::string_view digits) {
  const auto value = ParseDigits(digits, 16);
  if (!value || *value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  // Keeps the bit pattern: "0xFFFFFFFE" becomes -2.
  return static_cast<int>(static_cast<std::uint32_t>(*value));
}

std::optional<int> ParseDecimal(std::string_view text) {
  const bool negative = text.starts_with('-');
  // Drops one sign only: "+-5" leaves "-5", which an unsigned from_chars rejects.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const auto magnitude = ParseDigits(text, 10);
  if (!magnitude) return std::nullopt;
  // Checked before negation so that no value wraps around.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  // "-2147483648" passes, "2147483648" does not.
  if (*magnitude > limit) return std::nullopt;
  const auto value = static_cast<std::int64_t>(*magnitude);
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

std::optional<int> ParseIniInteger(std::string_view text) {
  if (text.starts_with('$')) return ParseHexadecimal(text.substr(1));
  if (text.starts_with("0x") || text.starts_with("0X")) return ParseHexadecimal(text.substr(2));
  return ParseDecimal(text);
}

}  // namespace mirelt
