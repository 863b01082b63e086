#pragma once

// The critical enhancement λ̄₂ of the thermal conductivity, IAPWS R15-11 with the reference
// state of its industrial formulation.

#include "transport/transport.h"

namespace mirelt {

// ζ_R(ρ̄) = (∂ρ̄/∂p̄) at the reference temperature T̄_R = 1.5: the industrial formulation's fit
// A_ij, one column for each range of ρ̄.
double ReferenceDensityByPressure(double rhobar);

// λ̄₂ at T̄ and ρ̄. 0 where the state leaves the domain of the formula: c_p, c_v, κ = c_p/c_v
// or μ not positive and finite, or (∂ρ/∂p)_T not finite; also where its value overflows.
double CriticalEnhancement(double Tbar, double rhobar, const ConductivityState& state);

}  // namespace mirelt
