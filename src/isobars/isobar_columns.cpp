#include <algorithm>
#include <vector>

#include "isobars/isobars.h"

namespace mirelt {
namespace {

// StateRowKeys without those of `left`, in their order.
std::vector<std::string_view> KeysWithout(std::span<const std::string_view> left) {
  std::vector<std::string_view> keys;
  for (const std::string_view key : StateRowKeys()) {
    if (std::ranges::find(left, key) == left.end()) keys.push_back(key);
  }
  return keys;
}

constexpr std::string_view kNotColumns[] = {"T", "x"};
constexpr std::string_view kNotByDefault[] = {"T", "x", "p"};

}  // namespace

// Made once, on the first call of any thread; read-only after.
std::span<const std::string_view> IsobarColumnKeys() {
  static const std::vector<std::string_view> keys = KeysWithout(kNotColumns);
  return keys;
}

std::span<const std::string_view> DefaultIsobarColumns() {
  static const std::vector<std::string_view> keys = KeysWithout(kNotByDefault);
  return keys;
}

}  // namespace mirelt
