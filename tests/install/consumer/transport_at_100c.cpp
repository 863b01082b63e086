#include <cstdio>

#include "transport/transport.h"

int main() {
  const double T = 373.15;  // K
  std::printf("mu    = %.6f uPa s\n", mirelt::Viscosity(T, 1000));
  std::printf("sigma = %.2f mN/m\n", mirelt::SurfaceTension(T) * 1e3);
}
