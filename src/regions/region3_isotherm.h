#pragma once

// Region 3's pressure along one isotherm, for the density solves. Internal to the regions
// library.

#include <array>

#include "equations/extended.h"
#include "regions/region3_coefficients.h"
#include "regions/regions.h"

namespace mirelt {

// At a fixed T, δ·φδ and δ²·φδδ are polynomials in δ: the terms of one power I of δ add up
// to one coefficient Σ n·τ^J, so each density costs a dozen steps of Horner's rule instead
// of a pass over the table.
class Region3Isotherm {
 public:
  explicit Region3Isotherm(Extended T);
  // p and (∂p/∂ρ)_T at (ρ, T).
  PressureSlope At(Extended rho) const;

 private:
  Extended temperature_;
  std::array<Extended, kRegion3HighestI + 1> coefficients_{};  // by the power of δ
};

}  // namespace mirelt
