#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "equations/significant_digits.h"
#include "transport/critical_enhancement.h"
#include "transport/transport.h"

namespace mirelt {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A state 0.25 K above T_c at the critical density: c_p from c_v by the identity
// c_p − c_v = T (∂p/∂T)²_ρ (∂ρ/∂p)_T / ρ² with (∂p/∂T)_ρ = 0.27 MPa/K.
class NearCriticalTest : public testing::Test {
 protected:
  static constexpr double kT = 647.35;
  static constexpr double kDensity = 322;

  static ConductivityState StateWithSlope(double densityByPressure) {
    const double cp = 6.0 + 1e3 * kT * 0.27 * 0.27 * densityByPressure / (kDensity * kDensity);
    return {cp, 6.0, densityByPressure, 43.5};
  }
  static double Enhancement(const ConductivityState& state) {
    return ThermalConductivity(kT, kDensity, state) - ThermalConductivityBackground(kT, kDensity);
  }

  const ConductivityState state_{6378, 6.0, 14000, 43.5};
};

// λ̄₂ as the formula gives it, evaluated independently with 40 decimal digits.
TEST_F(NearCriticalTest, AgreesWithAnIndependentEvaluation) {
  EXPECT_TRUE(
      AgreesTo(12, 1280.6994294293471, CriticalEnhancement(kT / kCriticalTemperature, 1, state_)));
  const ConductivityState moderate{25, 3.5, 120, 25};
  EXPECT_TRUE(AgreesTo(12, 56.662816520452058,
                       CriticalEnhancement(640 / kCriticalTemperature, 150.0 / 322, moderate)));
}

// As (∂ρ/∂p)_T → ∞, Z(y) → 2/(π κ), so λ̄₂ → 2 Λ ρ̄ c̄_v T̄ / (π μ̄).
TEST_F(NearCriticalTest, ApproachesItsLimitForAnInfiniteSlope) {
  const ConductivityState steep{state_.isobaricHeatCapacity, state_.isochoricHeatCapacity, 1e300,
                                state_.viscosity};
  const double limit = 2 * 177.8514 * 1 * (6.0 / 0.46151805) * (kT / kCriticalTemperature) /
                       (std::numbers::pi * 43.5);
  EXPECT_TRUE(AgreesTo(12, limit, CriticalEnhancement(kT / kCriticalTemperature, 1, steep)));
}

// Nearer the critical point (larger (∂ρ/∂p)_T, and c_p with it) the enhancement grows.
TEST_F(NearCriticalTest, GrowsTowardsTheCriticalPoint) {
  double previous = 0;
  for (const double slope : {10.0, 100.0, 1e3, 1e4, 1e5, 1e6}) {
    SCOPED_TRACE(testing::Message() << slope << " kg/(m³·MPa)");
    const double enhancement = Enhancement(StateWithSlope(slope));
    EXPECT_GT(enhancement, previous);
    previous = enhancement;
  }
  // Near it the enhancement outweighs the background several times.
  EXPECT_GT(Enhancement(state_), 3 * ThermalConductivityBackground(kT, kDensity));
}

// States the formula is not defined for, as extrapolated equations may give near the
// critical point: no enhancement, the background alone.
TEST_F(NearCriticalTest, NoEnhancementOutsideItsDomain) {
  struct {
    const char* what;
    ConductivityState state;
  } const cases[] = {
      {"c_v = 0", {6378, 0, 14000, 43.5}},
      {"c_v < 0", {6378, -2, 14000, 43.5}},
      {"c_v infinite", {6378, kInfinity, 14000, 43.5}},
      {"c_p = 0", {0, 6.0, 14000, 43.5}},
      {"c_p < 0", {-50, 6.0, 14000, 43.5}},
      {"c_p infinite", {kInfinity, 6.0, 14000, 43.5}},
      {"c_p no number", {kNaN, 6.0, 14000, 43.5}},
      {"c_p/c_v overflows", {1e300, 1e-300, 14000, 43.5}},
      {"c_p/c_v underflows", {1e-300, 1e300, 14000, 43.5}},
      {"(∂ρ/∂p)_T < 0", {6378, 6.0, -14000, 43.5}},
      {"(∂ρ/∂p)_T = 0", {6378, 6.0, 0, 43.5}},
      {"(∂ρ/∂p)_T infinite", {6378, 6.0, kInfinity, 43.5}},
      {"(∂ρ/∂p)_T no number", {6378, 6.0, kNaN, 43.5}},
      {"μ = 0", {6378, 6.0, 14000, 0}},
      {"μ no number", {6378, 6.0, 14000, kNaN}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ThermalConductivityBackground(kT, kDensity),
              ThermalConductivity(kT, kDensity, c.state));
  }
}

// A state barely more compressible than the reference gives y < 1.2·10⁻⁷, where Z is taken
// as 0: its terms would cancel to rounding noise.
TEST_F(NearCriticalTest, NoEnhancementBelowTheSmallestY) {
  const double Tbar = kT / kCriticalTemperature;
  const double zeta = ReferenceDensityByPressure(1) * 1.5 / Tbar + 1e-15;
  const ConductivityState barely{6378, 6.0, zeta * kCriticalDensity / kCriticalPressure, 43.5};
  EXPECT_EQ(ThermalConductivityBackground(kT, kDensity), ThermalConductivity(kT, kDensity, barely));
}

// An enhancement that overflows inside the formula is dropped; the background stays.
TEST_F(NearCriticalTest, OverflowingEnhancementLeavesTheBackground) {
  const ConductivityState steepest{6378, 6.0, std::numeric_limits<double>::max(), 43.5};
  for (const double density : {kDensity, 3 * kDensity}) {
    SCOPED_TRACE(testing::Message() << density << " kg/m³");
    EXPECT_EQ(ThermalConductivityBackground(kT, density),
              ThermalConductivity(kT, density, steepest));
  }
}

// The saturation line of extrapolated equations runs past T_c, and at density 0 there is
// nothing to enhance.
TEST_F(NearCriticalTest, AboveTheCriticalTemperatureAndAtZeroDensity) {
  const double above = ThermalConductivity(648, kDensity, state_);
  EXPECT_TRUE(std::isfinite(above));
  EXPECT_GT(above, ThermalConductivityBackground(648, kDensity));
  EXPECT_EQ(ThermalConductivityBackground(kT, 0), ThermalConductivity(kT, 0, state_));
}

// ζ_R of a dilute gas is that of the ideal gas, 1 / (ρ_c R T_R) in reduced units.
TEST(ReferenceDensityByPressureTest, DiluteGasIsIdeal) {
  const double ideal =
      kCriticalPressure / (kCriticalDensity * 0.46151805e-3 * 1.5 * kCriticalTemperature);
  EXPECT_NEAR(ideal, ReferenceDensityByPressure(0), 1e-4 * ideal);
}

// The fit's columns join where one range of ρ̄ hands over to the next.
TEST(ReferenceDensityByPressureTest, ColumnsJoinAtTheirBounds) {
  for (const double bound : {0.310559006, 0.776397516, 1.242236025, 1.863354037}) {
    SCOPED_TRACE(testing::Message() << "ρ̄ = " << bound);
    const double below = ReferenceDensityByPressure(bound);
    const double above = ReferenceDensityByPressure(std::nextafter(bound, 2 * bound));
    EXPECT_NEAR(below, above, 2e-3 * below);
  }
}

}  // namespace
}  // namespace mirelt
