#pragma once

// Internals of region 1 (liquid water), for the library and its tests.

#include "equations/coef_table.h"
#include "equations/extended.h"
#include "equations/region1_coefficients.h"
#include "equations/region_properties.h"

namespace mirelt {

// Sets CurrentPi = p / 16.53 and CurrentTau = 1386 / T, and loads the region 1 set unless
// it is loaded already.
void PrepareRegion1(Extended p, Extended T);

// γ and its derivatives over the region 1 set, with a = 7.1 − π and b = τ − 1.222.
Extended Region1Gamma(Extended a, Extended b);
Extended Region1GammaPi(Extended a, Extended b);
Extended Region1GammaTau(Extended a, Extended b);
// γ and γτ together, bit for bit as the two sums above.
SumAndTau Region1GammaAndTau(Extended a, Extended b);
// γππ, γττ and γπτ.
SecondDerivatives Region1SecondDerivatives(Extended a, Extended b);

// Volume, heat capacities, (∂v/∂p)_T and speed of sound at (p, T), from one preparation.
RegionProperties Region1Properties(Extended p, Extended T);

}  // namespace mirelt
