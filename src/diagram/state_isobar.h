#pragma once

// A state of the window "Вода и перегретый пар" on the diagrams: its point and its isobar,
// in the units the windows show (s in kJ/(kg·K) or kcal/(kg·°С), T in K or °С, h in kJ/kg
// or kcal/kg). No toolkit.

#include <vector>

#include "diagram/diagram_point.h"
#include "states/states.h"

namespace mirelt {

DiagramPoint PointOf(const State& state, int unitSystem);

// The isobar of the state, from the saturation line to the state: below the critical pressure
// from dry steam up to a steam state, from boiling water down to a water state, across the
// saturation line for wet steam; at or above the critical pressure from the lowest
// temperature of IF97 up to the state. Samples IF97 refuses, and points that are not
// numbers, are left out.
std::vector<DiagramPoint> IsobarTo(const State& state, int unitSystem);

// Temperatures from `from` to `to` (either way), `to` included and `from` not: 1 K apart
// for the first 30 K, where an isobar bends most near the saturation line, then 5 K, and
// 25 K above 1073.15 K, where region 5 runs straight.
std::vector<double> IsobarTemperatures(double from, double to);

}  // namespace mirelt
