#include "equations_reference/reference_equations.h"

namespace mirelt::reference {
namespace {

// Evaluates a region equation at p and its saturation temperature, in extended precision,
// and rounds the result to double once.
template <Extended (*RegionProperty)(Extended, Extended)>
double AtSaturation(double p) {
  const Extended pressure = p;
  return static_cast<double>(RegionProperty(pressure, SatTemperature(pressure)));
}

}  // namespace

double EnthalpyBW(double p) { return AtSaturation<Region1Enthalpy>(p); }
double EnthalpySS(double p) { return AtSaturation<Region2Enthalpy>(p); }
double EntropyBW(double p) { return AtSaturation<Region1Entropy>(p); }
double EntropySS(double p) { return AtSaturation<Region2Entropy>(p); }
double SpecificVolumeBW(double p) { return AtSaturation<Region1Volume>(p); }
double SpecificVolumeSS(double p) { return AtSaturation<Region2Volume>(p); }

double LatentHeat(double p) {
  const double steam = EnthalpySS(p);
  const double water = EnthalpyBW(p);
  return static_cast<double>(static_cast<Extended>(steam) - water);
}

}  // namespace mirelt::reference
