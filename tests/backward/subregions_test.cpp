#include <gtest/gtest.h>

#include <cmath>

#include "backward/backward.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

using Equation = Extended (*)(Extended, Extended);

template <typename Subregion>
struct SubregionCase : TableCase {
  Extended p;  // MPa
  Extended x;  // h in kJ/kg or s in kJ/(kg·K); plain double literals, as typed values arrive
  Subregion expected;
};

using Region2Case = SubregionCase<Region2Subregion>;
using Region3Case = SubregionCase<Region3Subregion>;

// The single equations in the order of the subregions.
constexpr Equation kRegion2PH[] = {Region2aBackwardTemperaturePH, Region2bBackwardTemperaturePH,
                                   Region2cBackwardTemperaturePH};
constexpr Equation kRegion2PS[] = {Region2aBackwardTemperaturePS, Region2bBackwardTemperaturePS,
                                   Region2cBackwardTemperaturePS};
constexpr Equation kRegion3TemperaturePH[] = {Region3aBackwardTemperaturePH,
                                              Region3bBackwardTemperaturePH};
constexpr Equation kRegion3VolumePH[] = {Region3aBackwardVolumePH, Region3bBackwardVolumePH};
constexpr Equation kRegion3TemperaturePS[] = {Region3aBackwardTemperaturePS,
                                              Region3bBackwardTemperaturePS};
constexpr Equation kRegion3VolumePS[] = {Region3aBackwardVolumePS, Region3bBackwardVolumePS};

// Each pair lands in its subregion, and the combined function answers with that
// subregion's equation.
class Region2PHTest : public testing::TestWithParam<Region2Case> {};
TEST_P(Region2PHTest, ChoosesTheSubregion) {
  const Region2Case& row = GetParam();
  EXPECT_EQ(Region2SubregionPH(row.p, row.x), row.expected);
  const Extended T = Region2BackwardTemperaturePH(row.p, row.x);
  EXPECT_TRUE(std::isfinite(T));
  EXPECT_EQ(T, kRegion2PH[static_cast<int>(row.expected)](row.p, row.x));
}

// h2bc(100 MPa) = 3516.004323 kJ/kg. Between 4 and 6.546699678 MPa the line has no real
// points: 2b whatever h.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Region2PHTest,
    testing::Values(Region2Case{{"At4MPa"}, 4, 3000, Region2Subregion::k2a},
                    Region2Case{{"JustAbove4MPa"}, 4.000001, 3000, Region2Subregion::k2b},
                    Region2Case{{"BelowTheLineStartLowH"}, 6.5, 2000, Region2Subregion::k2b},
                    Region2Case{{"AtTheLineStartLowH"}, 6.546699678, 2000, Region2Subregion::k2b},
                    Region2Case{{"AboveTheLineStartLowH"}, 6.6, 2000, Region2Subregion::k2c},
                    Region2Case{{"JustBelowH2bc"}, 100, 3516.0, Region2Subregion::k2c},
                    Region2Case{{"JustAboveH2bc"}, 100, 3516.01, Region2Subregion::k2b}),
    CaseName{});

// On the line itself it is 2b.
TEST(Region2PHLineTest, OnH2bcIs2b) {
  for (const Extended p : {6.6L, 10.0L, 40.0L, 100.0L}) {
    EXPECT_EQ(Region2SubregionPH(p, B2bcEnthalpy(p)), Region2Subregion::k2b) << "p = " << p;
  }
}

class Region2PSTest : public testing::TestWithParam<Region2Case> {};
TEST_P(Region2PSTest, ChoosesTheSubregion) {
  const Region2Case& row = GetParam();
  EXPECT_EQ(Region2SubregionPS(row.p, row.x), row.expected);
  EXPECT_EQ(Region2BackwardTemperaturePS(row.p, row.x),
            kRegion2PS[static_cast<int>(row.expected)](row.p, row.x));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Region2PSTest,
    testing::Values(Region2Case{{"At4MPaLowS"}, 4, 5.5, Region2Subregion::k2a},
                    Region2Case{{"JustAbove4MPaHighS"}, 4.000001, 7, Region2Subregion::k2b},
                    Region2Case{{"JustAbove4MPaLowS"}, 4.000001, 5.8, Region2Subregion::k2c},
                    Region2Case{{"At5_85"}, 10, 5.85, Region2Subregion::k2b},
                    Region2Case{{"JustBelow5_85"}, 10, 5.849999, Region2Subregion::k2c}),
    CaseName{});

// h3ab(25 MPa) = 2095.936454 kJ/kg; below the critical pressure the line lies in the wet
// region, so liquid-side states are 3a and vapour-side ones 3b.
class Region3PHTest : public testing::TestWithParam<Region3Case> {};
TEST_P(Region3PHTest, ChoosesTheSubregion) {
  const Region3Case& row = GetParam();
  const int k = static_cast<int>(row.expected);
  EXPECT_EQ(Region3SubregionPH(row.p, row.x), row.expected);
  const TemperatureVolume result = Region3BackwardPH(row.p, row.x);
  EXPECT_EQ(result.temperature, kRegion3TemperaturePH[k](row.p, row.x));
  EXPECT_EQ(result.volume, kRegion3VolumePH[k](row.p, row.x));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Region3PHTest,
    testing::Values(Region3Case{{"JustBelowH3ab"}, 25, 2095.93, Region3Subregion::k3a},
                    Region3Case{{"JustAboveH3ab"}, 25, 2095.94, Region3Subregion::k3b},
                    Region3Case{{"SubcriticalLiquidSide"}, 20, 1800, Region3Subregion::k3a},
                    Region3Case{{"SubcriticalVapourSide"}, 20, 2500, Region3Subregion::k3b},
                    Region3Case{{"TopLiquidSide"}, 100, 2100, Region3Subregion::k3a},
                    Region3Case{{"TopVapourSide"}, 100, 2700, Region3Subregion::k3b}),
    CaseName{});

class Region3PSTest : public testing::TestWithParam<Region3Case> {};
TEST_P(Region3PSTest, ChoosesTheSubregion) {
  const Region3Case& row = GetParam();
  const int k = static_cast<int>(row.expected);
  EXPECT_EQ(Region3SubregionPS(row.p, row.x), row.expected);
  const TemperatureVolume result = Region3BackwardPS(row.p, row.x);
  EXPECT_EQ(result.temperature, kRegion3TemperaturePS[k](row.p, row.x));
  EXPECT_EQ(result.volume, kRegion3VolumePS[k](row.p, row.x));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Region3PSTest,
    testing::Values(
        Region3Case{{"AtTheCriticalEntropy"}, 25, 4.41202148223476, Region3Subregion::k3a},
        Region3Case{{"JustAboveTheCriticalEntropy"}, 25, 4.412022, Region3Subregion::k3b},
        Region3Case{{"Liquid"}, 50, 3.6, Region3Subregion::k3a},
        Region3Case{{"Vapour"}, 50, 4.5, Region3Subregion::k3b}),
    CaseName{});

}  // namespace
}  // namespace mirelt
