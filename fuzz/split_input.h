#pragma once

// Fuzz inputs made of several texts, cut at a byte that the texts never hold.

#include <string_view>
#include <vector>

namespace mirelt {

// The pieces between the delimiters: one more than there are delimiters.
inline std::vector<std::string_view> Split(std::string_view input, char delimiter) {
  std::vector<std::string_view> pieces;
  for (auto end = input.find(delimiter); end != std::string_view::npos;
       end = input.find(delimiter)) {
    pieces.push_back(input.substr(0, end));
    input.remove_prefix(end + 1);
  }
  pieces.push_back(input);
  return pieces;
}

}  // namespace mirelt
