#pragma once

// The temperature at which an isobar reaches a given enthalpy or entropy: Newton on the
// forward equation, kept inside a bracket. Internal to the states library.

#include <algorithm>
#include <cmath>
#include <optional>

#include "equations/extended.h"
#include "regions/regions.h"

namespace mirelt {

enum class KnownQuantity { kEnthalpy, kEntropy };

inline Extended ValueOf(const Caloric& caloric, KnownQuantity known) {
  return known == KnownQuantity::kEnthalpy ? caloric.enthalpy : caloric.entropy;
}

// (∂h/∂T)_p = c_p, (∂s/∂T)_p = c_p / T.
inline Extended SlopeOf(const Caloric& caloric, Extended T, KnownQuantity known) {
  return known == KnownQuantity::kEnthalpy ? caloric.isobaricHeatCapacity
                                           : caloric.isobaricHeatCapacity / T;
}

// Close enough to the given value: relative, with a floor of 1 kJ/kg or 1 kJ/(kg·K), since h
// and s pass through zero near 273.15 K.
inline bool Reached(Extended residual, Extended target) {
  return std::fabs(residual) <= 1e-12L * std::max<Extended>(std::fabs(target), 1);
}

// The state in [lowest, highest] where cheap(T) (a Caloric at the isobar's pressure) gives
// `target`, the value rising with T; from `start`. A Newton step that leaves the bracket
// known so far is replaced by halving it, so the loop ends even where the region's values at
// the ends miss the target by the boundary's inconsistency: it then ends at that end. Once a
// step is small enough that the next evaluation should pass the test, that evaluation is
// full(T), whose properties are then the state's; otherwise full(T) follows at the end.
template <typename Cheap, typename Full>
PhaseProperties SolveOnIsobar(Cheap cheap, Full full, KnownQuantity known, Extended target,
                              Extended lowest, Extended highest, Extended start) {
  constexpr int kMaxRounds = 200;
  // After a step this small the error left is some 1e-12 K.
  constexpr Extended kLastStep = 1e-5L;  // K
  Extended low = lowest;
  Extended high = highest;
  Extended T = std::clamp(start, lowest, highest);
  bool finishing = false;
  for (int round = 0; round < kMaxRounds; ++round) {
    std::optional<PhaseProperties> properties;
    Caloric caloric;
    if (finishing) {
      properties = full(T);
      caloric = {properties->enthalpy, properties->entropy, properties->isobaricHeatCapacity};
    } else {
      caloric = cheap(T);
    }
    const Extended residual = ValueOf(caloric, known) - target;
    if (Reached(residual, target)) return properties ? *properties : full(T);
    if (residual < 0) {
      low = T;
    } else {
      high = T;
    }
    Extended next = T - residual / SlopeOf(caloric, T, known);
    if (!(next > low && next < high)) next = low + (high - low) / 2;
    if (next == T) break;
    finishing = std::fabs(next - T) <= kLastStep;
    T = next;
  }
  return full(T);
}

}  // namespace mirelt
