#pragma once

#include "equations/equations.h"

namespace mirelt {

struct NamedFunction {
  const char* name;
  SaturationFunction f;
  bool increasing;  // the direction the bisection is called with
};

inline constexpr NamedFunction kSaturationFunctions[] = {
    {"EnthalpyBW", EnthalpyBW, true},
    {"EnthalpySS", EnthalpySS, true},
    {"LatentHeat", LatentHeat, false},
    {"EntropyBW", EntropyBW, true},
    {"EntropySS", EntropySS, false},
    {"SpecificVolumeBW", SpecificVolumeBW, true},
    {"SpecificVolumeSS", SpecificVolumeSS, false},
};

}  // namespace mirelt
