#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "regions/regions.h"

namespace mirelt {
namespace {

// A spread of states through every entry point: each region's properties, the caloric
// passes, the density solve and the saturated densities.
std::vector<Extended> ComputeStates() {
  std::vector<Extended> values;
  const auto keep = [&](const PhaseProperties& r) {
    values.insert(values.end(), {r.pressure, r.density, r.enthalpy, r.entropy, r.internalEnergy,
                                 r.isobaricHeatCapacity, r.isochoricHeatCapacity, r.speedOfSound,
                                 r.densityByPressure});
  };
  for (int i = 0; i < 200; ++i) {
    const Extended x = i / 200.0L;
    keep(Region1At(1 + 90 * x, 280 + 340 * x));
    keep(Region2At(0.01L + 10 * x, 700 + 300 * x));
    keep(Region5At(0.1L + 45 * x, 1100 + 1100 * x));
    const Extended T = 630 + 200 * x;
    const Extended rho = Region3Density(B23Pressure(T) + (100 - B23Pressure(T)) * x, T);
    keep(Region3At(rho, T));
    const Caloric c = Region2Caloric(0.01L + 10 * x, 700 + 300 * x);
    values.insert(values.end(), {rho, c.enthalpy, c.entropy, c.isobaricHeatCapacity});
    const SaturatedDensities d = Region3SaturatedDensities(623.2L + 23.8L * x);
    values.insert(values.end(), {d.liquid, d.vapour.value_or(-1)});
  }
  return values;
}

bool SameBits(const std::vector<Extended>& a, const std::vector<Extended>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The 80 bits that hold the value; the padding of the type is not compared.
    if (std::memcmp(&a[i], &b[i], 10) != 0) return false;
  }
  return true;
}

// Four threads at once, each computing the whole spread, give the single thread's bits.
TEST(ThreadsTest, ConcurrentStatesEqualSequentialOnes) {
  const std::vector<Extended> expected = ComputeStates();
  std::vector<std::vector<Extended>> results(4);
  std::vector<std::thread> threads;
  for (auto& result : results) {
    threads.emplace_back([&result] {
      for (int round = 0; round < 5; ++round) result = ComputeStates();
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const auto& result : results) EXPECT_TRUE(SameBits(expected, result));
}

}  // namespace
}  // namespace mirelt
