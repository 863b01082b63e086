#pragma once

// Internals of region 2 (steam), for the library and its tests.

#include "equations/coef_table.h"
#include "equations/extended.h"
#include "equations/region2_coefficients.h"
#include "equations/region_properties.h"

namespace mirelt {

// Sets CurrentPi = p and CurrentTau = 540 / T, and loads the region 2 set unless it is
// loaded already.
void PrepareRegion2(Extended p, Extended T);

// The ideal-gas part γ° and its derivatives.
Extended Region2Gamma0(Extended pi, Extended tau);
Extended Region2Gamma0Pi(Extended pi);
Extended Region2Gamma0Tau(Extended tau);
Extended Region2Gamma0TauTau(Extended tau);

// The residual part γʳ and its derivatives, with c = τ − 0.5.
Extended Region2GammaR(Extended pi, Extended c);
Extended Region2GammaRPi(Extended pi, Extended c);
Extended Region2GammaRTau(Extended pi, Extended c);
// γʳππ, γʳττ and γʳπτ.
SecondDerivatives Region2ResidualSecondDerivatives(Extended pi, Extended c);

// Each part with its τ-derivative, bit for bit as the sums above.
SumAndTau Region2Gamma0AndTau(Extended pi, Extended tau);
SumAndTau Region2GammaRAndTau(Extended pi, Extended c);

// Volume, heat capacities, (∂v/∂p)_T and speed of sound at (p, T), from one preparation.
RegionProperties Region2Properties(Extended p, Extended T);

}  // namespace mirelt
