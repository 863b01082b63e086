#include <cstdio>

#include "equations/equations.h"

int main() {
  const double p = 1.0;  // MPa
  std::printf("Ts  = %.6f K\n", static_cast<double>(mirelt::SatTemperature(p)));
  std::printf("h'  = %.3f kJ/kg\n", mirelt::EnthalpyBW(p));
  std::printf("h'' = %.3f kJ/kg\n", mirelt::EnthalpySS(p));
}
