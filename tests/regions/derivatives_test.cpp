#include <gtest/gtest.h>

#include <cmath>

#include "regions/regions.h"

namespace mirelt {
namespace {

// A central difference quotient of f at x with a relative step of 1e-6: in extended
// precision its error is some 1e-11 of the derivative, far below that of a wrong formula.
template <typename F>
Extended Quotient(F f, Extended x) {
  const Extended h = x * 1e-6L;
  return (f(x + h) - f(x - h)) / (2 * h);
}

void ExpectNear(Extended expected, Extended actual, const char* what) {
  EXPECT_NEAR(static_cast<double>(actual / expected), 1, 1e-9) << what;
}

// c_p = (∂h/∂T)_p, c_p / T = (∂s/∂T)_p and (∂ρ/∂p)_T of the Gibbs regions.
TEST(DerivativesTest, GibbsRegionsAgreeWithDifferenceQuotients) {
  const struct {
    PhaseProperties (*at)(Extended, Extended);
    Extended p, T;
  } cases[] = {{Region1At, 0.1L, 300}, {Region1At, 50, 600},  {Region2At, 0.001L, 300},
               {Region2At, 10, 700},   {Region2At, 90, 1000}, {Region5At, 0.5L, 1500},
               {Region5At, 45, 2200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<double>(c.T) << " K, " << static_cast<double>(c.p) << " MPa");
    const PhaseProperties r = c.at(c.p, c.T);
    ExpectNear(Quotient([&](Extended T) { return c.at(c.p, T).enthalpy; }, c.T),
               r.isobaricHeatCapacity, "c_p");
    ExpectNear(Quotient([&](Extended T) { return c.at(c.p, T).entropy; }, c.T),
               r.isobaricHeatCapacity / c.T, "c_p / T");
    ExpectNear(Quotient([&](Extended p) { return c.at(p, c.T).density; }, c.p), r.densityByPressure,
               "(∂ρ/∂p)_T");
  }
}

// Every entry of region 3's Jacobian, its (∂ρ/∂p)_T and its c_v = (∂u/∂T)_ρ.
TEST(DerivativesTest, Region3AgreesWithDifferenceQuotients) {
  const struct {
    Extended rho, T;
  } cases[] = {{150, 640}, {500, 650}, {250, 647.2L}, {700, 700}, {400, 850}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<double>(c.T) << " K, " << static_cast<double>(c.rho) << " kg/m³");
    const Region3Jacobian j = Region3Derivatives(c.rho, c.T);
    const auto byDensity = [&](auto property) {
      return Quotient([&](Extended rho) { return property(Region3At(rho, c.T)); }, c.rho);
    };
    const auto byTemperature = [&](auto property) {
      return Quotient([&](Extended T) { return property(Region3At(c.rho, T)); }, c.T);
    };
    const auto pressure = [](const PhaseProperties& r) { return r.pressure; };
    const auto enthalpy = [](const PhaseProperties& r) { return r.enthalpy; };
    const auto entropy = [](const PhaseProperties& r) { return r.entropy; };
    const auto energy = [](const PhaseProperties& r) { return r.internalEnergy; };
    ExpectNear(byDensity(pressure), j.pressureByDensity, "(∂p/∂ρ)_T");
    ExpectNear(byTemperature(pressure), j.pressureByTemperature, "(∂p/∂T)_ρ");
    ExpectNear(byDensity(enthalpy), j.enthalpyByDensity, "(∂h/∂ρ)_T");
    ExpectNear(byTemperature(enthalpy), j.enthalpyByTemperature, "(∂h/∂T)_ρ");
    ExpectNear(byDensity(entropy), j.entropyByDensity, "(∂s/∂ρ)_T");
    ExpectNear(byTemperature(entropy), j.entropyByTemperature, "(∂s/∂T)_ρ");
    const PhaseProperties r = Region3At(c.rho, c.T);
    ExpectNear(1 / byDensity(pressure), r.densityByPressure, "(∂ρ/∂p)_T");
    ExpectNear(byTemperature(energy), r.isochoricHeatCapacity, "c_v");
  }
}

}  // namespace
}  // namespace mirelt
