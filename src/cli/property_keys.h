#pragma once

// How a command line names the properties and their units.

#include <optional>
#include <string>
#include <string_view>

namespace mirelt {

// The index in PropertyList of a key (p, T, h1, h2, s1, s2, v1, v2, r) or a list name.
std::optional<int> FindProperty(std::string_view keyOrName);

// The key of the property at `index`.
std::string_view PropertyKey(int index);

// The unit as the property objects name it: an ASCII twin (MPa, C, kJ/(kg*K)…) is translated,
// any other text stays as it is.
std::string CanonicalUnit(std::string_view unit);

// The ASCII twin of a unit.
std::string_view AsciiTwin(std::string_view unit);

}  // namespace mirelt
