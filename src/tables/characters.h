#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace mirelt {

// Characters, not bytes: every UTF-8 sequence starts with a byte that is not 10xxxxxx.
inline std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace mirelt
