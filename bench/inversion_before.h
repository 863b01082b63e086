#pragma once

// The fast inversion as it stood before its replay was made cheaper. Benchmark only.

#include <optional>

#include "equations/equations.h"

namespace mirelt::before {

std::optional<double> SolvePressure(bool increasing, SaturationFunction f, double target);

}  // namespace mirelt::before
