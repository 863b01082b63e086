#include <gtest/gtest.h>

#include <cmath>

#include "equations/equations.h"
#include "region_functions.h"

namespace mirelt {
namespace {

using StateFunction = PhaseState (*)(double);

struct ReferenceState {
  const char* phase;
  StateFunction state;
  Extended T;          // K
  Extended density;    // kg/m³
  Extended cp;         // kJ/(kg·K)
  Extended cv;         // kJ/(kg·K)
  Extended tolerance;  // relative: the figures' own digits and IF97's distance from IAPWS-95
};

constexpr Extended kMolarMass = 0.018015268L;  // kg/mol

// IAPWS-95 figures. Water: Perry's Chemical Engineers' Handbook, 9th ed., Table 2-135,
// saturated liquid in molar units (ρ in mol/dm³, c_p and c_v in kJ/(mol·K)), converted here
// with the molar mass. Steam: NIST Chemistry WebBook, saturated vapour at 100 °C, to three
// digits.
const ReferenceState kReferenceStates[] = {
    {"water", BoilingWaterState, 273.16L, 55.497e3L * kMolarMass, 0.076023L / kMolarMass,
     0.075978L / kMolarMass, 1e-3L},
    {"water", BoilingWaterState, 300, 55.315e3L * kMolarMass, 0.075320L / kMolarMass,
     0.074412L / kMolarMass, 1e-3L},
    {"water", BoilingWaterState, 370, 53.321e3L * kMolarMass, 0.075883L / kMolarMass,
     0.068180L / kMolarMass, 1e-3L},
    {"steam", DrySteamState, 373.15L, 0.598L, 2.08L, 1.55L, 3e-3L},
};

TEST(PhaseState, AgreesWithIapws95Figures) {
  for (const auto& reference : kReferenceStates) {
    SCOPED_TRACE(testing::Message() << reference.phase << " at " << reference.T << " K");
    const PhaseState state = reference.state(static_cast<double>(SatPressure(reference.T)));
    EXPECT_NEAR(state.temperature, reference.T, 1e-9L);
    EXPECT_NEAR(state.density, reference.density, reference.tolerance * reference.density);
    EXPECT_NEAR(state.isobaricHeatCapacity, reference.cp, reference.tolerance * reference.cp);
    EXPECT_NEAR(state.isochoricHeatCapacity, reference.cv, reference.tolerance * reference.cv);
  }
}

struct Phase {
  const char* name;
  StateFunction state;
  const RegionFunctions& region;
};

const Phase kPhases[] = {{"water", BoilingWaterState, kRegion1Functions},
                         {"steam", DrySteamState, kRegion2Functions}};

// Each value is its region's, at the saturation temperature, rounded once; the two phases
// alternate, so each must load its own coefficient set.
TEST(PhaseState, IsTheRegionsValueRoundedOnce) {
  for (const double p : {0.000611, 0.1, 1.0, 10.0, 22.064, 22.128}) {
    for (const Phase& phase : kPhases) {
      SCOPED_TRACE(testing::Message() << phase.name << " at " << p << " MPa");
      const PhaseState state = phase.state(p);
      const Extended P = p;
      const Extended T = SatTemperature(P);
      const Extended density = 1 / phase.region.volume(P, T);
      EXPECT_EQ(state.temperature, static_cast<double>(T));
      EXPECT_EQ(state.density, static_cast<double>(density));
      EXPECT_EQ(state.isobaricHeatCapacity,
                static_cast<double>(phase.region.isobaricHeatCapacity(P, T)));
      EXPECT_EQ(state.isochoricHeatCapacity,
                static_cast<double>(phase.region.isochoricHeatCapacity(P, T)));
      EXPECT_EQ(state.densityByPressure,
                static_cast<double>(-density * density * phase.region.volumeByPressure(P, T)));
    }
  }
}

// Over the accepted pressures every value is finite; up to 623.15 K, where the equations
// hold, a phase is also stable: positive density and heat capacities, c_p ≥ c_v, and a
// density that grows with pressure. Beyond it the extrapolation is only required to stay
// finite.
TEST(PhaseState, FiniteOverTheAcceptedPressuresAndStableWhereTheEquationsHold) {
  constexpr int kSteps = 2000;
  for (int i = 0; i <= kSteps; ++i) {
    const double p = 0.000611 * std::pow(22.128 / 0.000611, i / double{kSteps});
    const bool extrapolated = BeyondRegions1And2(p);
    for (const PhaseState& state : {BoilingWaterState(p), DrySteamState(p)}) {
      SCOPED_TRACE(testing::Message() << "p = " << p << ", ρ = " << state.density);
      for (const double value : {state.temperature, state.density, state.isobaricHeatCapacity,
                                 state.isochoricHeatCapacity, state.densityByPressure}) {
        EXPECT_TRUE(std::isfinite(value));
      }
      if (extrapolated) continue;
      EXPECT_GT(state.density, 0);
      EXPECT_GT(state.isochoricHeatCapacity, 0);
      EXPECT_GE(state.isobaricHeatCapacity, state.isochoricHeatCapacity);
      EXPECT_GT(state.densityByPressure, 0);
    }
  }
}

}  // namespace
}  // namespace mirelt
