#include <gtest/gtest.h>

#include <cmath>

#include "equations/equations.h"
#include "equations/region1.h"
#include "equations/region2.h"
#include "regions/regions.h"

namespace mirelt {
namespace {

// A state of region 1 or 2, and the saturation-line code's functions of that region.
struct RegionCase {
  const char* name;
  PhaseProperties (*at)(Extended, Extended);
  Caloric (*caloric)(Extended, Extended);
  Extended (*volume)(Extended, Extended);
  Extended (*enthalpy)(Extended, Extended);
  Extended (*entropy)(Extended, Extended);
  RegionProperties (*properties)(Extended, Extended);
  bool liquid;
};

constexpr RegionCase kRegions[] = {
    {"region 1", Region1At, Region1Caloric, Region1Volume, Region1Enthalpy, Region1Entropy,
     Region1Properties, true},
    {"region 2", Region2At, Region2Caloric, Region2Volume, Region2Enthalpy, Region2Entropy,
     Region2Properties, false},
};

// States over each region: 81 temperatures from 273.15 K, 41 pressures evenly in ln p
// between 1e-4 MPa (region 1: the saturation pressure) and the region's highest.
template <typename Check>
void ForEachState(const RegionCase& region, Check check) {
  for (int i = 0; i <= 80; ++i) {
    const Extended T = 273.15L + (region.liquid ? 350 : 800) * i / 80.0L;
    const Extended highest =
        region.liquid ? 100 : (T <= 623.15L ? SatPressure(T) : std::fmin(100, B23Pressure(T)));
    const Extended lowest = region.liquid ? SatPressure(T) : 1e-4L;
    for (int j = 0; j <= 40; ++j) {
      const Extended p = lowest * std::pow(highest / lowest, j / 40.0L);
      SCOPED_TRACE(testing::Message() << region.name << ", " << static_cast<double>(T) << " K, "
                                      << static_cast<double>(p) << " MPa");
      check(p, T);
    }
  }
}

// Agreement to `relative` of each value, or of 1 kJ/kg and 1 kJ/(kg·K) where h and s pass
// through zero near 273.15 K.
void ExpectAgrees(Extended expected, Extended actual, Extended relative, Extended floor,
                  const char* what) {
  EXPECT_LE(std::fabs(actual - expected), relative * std::fmax(std::fabs(expected), floor))
      << what << ": " << static_cast<double>(actual) << " against "
      << static_cast<double>(expected);
}

// The saturation-line code sums the same terms, one sum at a time and each derivative
// with its own powers; the one pass scales the terms instead. The two agree to 1e-15, c_v to
// 2e-15: next to 623.15 K its two parts nearly cancel, and there both carry the rounding of
// γππ.
TEST(AgreementTest, GibbsRegionsAsTheSaturationLineCode) {
  for (const RegionCase& region : kRegions) {
    ForEachState(region, [&](Extended p, Extended T) {
      const PhaseProperties r = region.at(p, T);
      const RegionProperties old = region.properties(p, T);
      ExpectAgrees(region.volume(p, T), r.volume, 1e-15L, 0, "v");
      ExpectAgrees(region.enthalpy(p, T), r.enthalpy, 1e-15L, 1, "h");
      ExpectAgrees(region.entropy(p, T), r.entropy, 1e-15L, 1, "s");
      ExpectAgrees(old.isobaricHeatCapacity, r.isobaricHeatCapacity, 1e-15L, 0, "c_p");
      ExpectAgrees(old.isochoricHeatCapacity, r.isochoricHeatCapacity, 2e-15L, 0, "c_v");
      ExpectAgrees(old.speedOfSound, r.speedOfSound, 1e-15L, 0, "w");
    });
  }
}

void ExpectCaloricOf(const PhaseProperties& r, const Caloric& c) {
  EXPECT_EQ(c.enthalpy, r.enthalpy);
  EXPECT_EQ(c.entropy, r.entropy);
  EXPECT_EQ(c.isobaricHeatCapacity, r.isobaricHeatCapacity);
}

// The Newton steps' shorter pass gives the full pass's h, s and c_p bit for bit.
TEST(AgreementTest, CaloricPassAsTheFullOne) {
  for (const RegionCase& region : kRegions) {
    ForEachState(region, [&](Extended p, Extended T) {
      ExpectCaloricOf(region.at(p, T), region.caloric(p, T));
    });
  }
  for (int i = 0; i <= 40; ++i) {
    for (const Extended p : {1e-4L, 0.1L, 5.0L, 30.0L, 50.0L}) {
      const Extended T = 1073.15L + 30 * i;
      SCOPED_TRACE(testing::Message() << "region 5, " << static_cast<double>(T) << " K, "
                                      << static_cast<double>(p) << " MPa");
      ExpectCaloricOf(Region5At(p, T), Region5Caloric(p, T));
    }
  }
}

// The Jacobian comes from the full pass: region 3's own p, h, s. The density solves sum by
// powers of δ along the isotherm: p to 1e-15, and (∂p/∂ρ)_T to 1e-15 of itself or, where it
// nears zero at the critical point, of p/ρ.
TEST(AgreementTest, Region3PassesAgree) {
  for (int i = 0; i <= 40; ++i) {
    for (int j = 0; j <= 35; ++j) {
      const Extended T = 623.15L + 6 * i;
      const Extended rho = 100 + 20 * j;
      SCOPED_TRACE(testing::Message()
                   << static_cast<double>(T) << " K, " << static_cast<double>(rho) << " kg/m³");
      const PhaseProperties r = Region3At(rho, T);
      const PressureSlope slope = Region3Pressure(rho, T);
      const Region3Jacobian jacobian = Region3Derivatives(rho, T);
      EXPECT_EQ(jacobian.pressure, r.pressure);
      EXPECT_EQ(jacobian.enthalpy, r.enthalpy);
      EXPECT_EQ(jacobian.entropy, r.entropy);
      EXPECT_LE(std::fabs(slope.pressure / r.pressure - 1), 1e-15L);
      EXPECT_LE(std::fabs(slope.pressureByDensity - jacobian.pressureByDensity),
                1e-15L * std::fmax(jacobian.pressureByDensity, r.pressure / rho));
    }
  }
}

}  // namespace
}  // namespace mirelt
