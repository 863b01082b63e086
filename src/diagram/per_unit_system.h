#pragma once

#include <map>

namespace mirelt {

// What `Compute` gives for a unit system, computed on the first call for that system, then
// kept. For the windows' thread: nothing guards the store.
template <typename Value, Value (*Compute)(int)>
const Value& ComputedOncePerUnitSystem(int unitSystem) {
  static std::map<int, Value> kept;
  auto found = kept.find(unitSystem);
  if (found == kept.end()) found = kept.emplace(unitSystem, Compute(unitSystem)).first;
  return found->second;
}

}  // namespace mirelt
