#pragma once

// How a command line names the properties and their units.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mirelt {

// The properties of ResultPropertyList: the nine of PropertyList, which may be known, then
// the ten computed for the results only.
inline constexpr std::size_t kResultPropertyCount = 19;

// The index in ResultPropertyList of a key (p, T, h1, h2, s1, s2, v1, v2, r; gamma1, gamma2,
// k1, k2, mu1, mu2, cp1, cp2, cv2, sigma) or a row name.
std::optional<int> FindProperty(std::string_view keyOrName);

// The key of the property at `index` in ResultPropertyList.
std::string_view PropertyKey(int index);

// In the list of --show: every property.
inline constexpr std::string_view kShowAllKey = "all";

// The unit as the property objects name it, whatever the case of its letters ("мпа", "MPA"):
// an ASCII twin (MPa, C, kJ/(kg*K)…) is translated, any other text stays as it is.
std::string CanonicalUnit(std::string_view unit);

// The ASCII twin of a unit.
std::string_view AsciiTwin(std::string_view unit);

}  // namespace mirelt
