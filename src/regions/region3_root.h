#pragma once

// The roots of p(ρ, T) = p on either branch of a region 3 isotherm. Internal to the regions
// library.

#include <optional>

#include "equations/extended.h"
#include "regions/region3_isotherm.h"

namespace mirelt {

// p(322 kg/m³, T): the pressure that splits the isotherm into its two halves.
Extended Region3MidPressure(const Region3Isotherm& isotherm);
// The root in [322, 800] kg/m³; needs p ≥ mid, which holds above p_s(T) below T_c.
Extended Region3LiquidRoot(Extended p, const Region3Isotherm& isotherm, Extended mid);
// The root in [100, 322] kg/m³, or none when p lies above the isotherm's maximum there.
std::optional<Extended> Region3VapourRoot(Extended p, const Region3Isotherm& isotherm,
                                          Extended mid);

}  // namespace mirelt
