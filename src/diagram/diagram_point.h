#pragma once

namespace mirelt {

// A point of either diagram in the units the windows show: T–s places it at (s, t), h–s at
// (s, h). The dome of the T–s diagram leaves h at 0.
struct DiagramPoint {
  double s;      // entropy, kJ/(kg·K) or kcal/(kg·°С)
  double t;      // temperature, K or °С
  double h = 0;  // enthalpy, kJ/kg or kcal/kg
};

}  // namespace mirelt
