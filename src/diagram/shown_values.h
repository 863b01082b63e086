#pragma once

// The diagrams' values as the windows show them: through the output conversions of the
// property kinds. Internal to the diagram library.

#include "diagram/diagram_point.h"
#include "equations/extended.h"

namespace mirelt {

// K, or °С in technical units (TTempSat's conversion).
double ShownTemperature(Extended T, int unitSystem);
// From kJ/(kg·K), as the entropy kinds show it.
double ShownEntropy(double s, int unitSystem);
// From kJ/kg, as the enthalpy kinds show it.
double ShownEnthalpy(double h, int unitSystem);
// A point of either diagram from s in kJ/(kg·K), T in K and h in kJ/kg.
DiagramPoint ShownPoint(double s, double T, double h, int unitSystem);

}  // namespace mirelt
