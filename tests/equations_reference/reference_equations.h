#pragma once

// The saturation code as it was before its sums were unrolled: every term's powers by
// IntPower's loop, each sum a loop over its own working table. The bit test compares the
// library with it and the equations benchmark times it as "before". Not installed.
//
// Not reentrant, like the library: the region equations share one coefficient table.

#include "equations/equations.h"
#include "equations/extended.h"
#include "equations/region_properties.h"

namespace mirelt::reference {

Extended SatPressure(Extended T);
Extended SatTemperature(Extended p);

Extended Region1Volume(Extended p, Extended T);
Extended Region1Enthalpy(Extended p, Extended T);
Extended Region1Entropy(Extended p, Extended T);
RegionProperties Region1Properties(Extended p, Extended T);

Extended Region2Volume(Extended p, Extended T);
Extended Region2Enthalpy(Extended p, Extended T);
Extended Region2Entropy(Extended p, Extended T);
RegionProperties Region2Properties(Extended p, Extended T);

double EnthalpyBW(double p);
double EnthalpySS(double p);
double LatentHeat(double p);
double EntropyBW(double p);
double EntropySS(double p);
double SpecificVolumeBW(double p);
double SpecificVolumeSS(double p);

PhaseState BoilingWaterState(double p);
PhaseState DrySteamState(double p);

}  // namespace mirelt::reference
