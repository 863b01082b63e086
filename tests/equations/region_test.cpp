#include <gtest/gtest.h>

#include <cmath>

#include "equations/coef_table.h"
#include "equations/equations.h"
#include "equations/region1.h"
#include "equations/region2.h"
#include "significant_digits.h"

namespace mirelt {
namespace {

// Each test starts from the table as the program starts with it: zero-filled, no set.
class RegionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetTable(); }
  static void ResetTable() {
    CoefTable.fill(CoefRecord{0, 0, 0.0});
    CurrentPi = 0;
    CurrentTau = 0;
  }
};

struct VerificationPoint {
  Extended p;  // MPa
  Extended T;  // K
  Extended v;  // m³/kg
  Extended h;  // kJ/kg
  Extended s;  // kJ/(kg·K)
};

// IF97 Table 5.
const VerificationPoint kRegion1Points[] = {
    {3, 300, 0.100215168e-2L, 0.115331273e3L, 0.392294792L},
    {80, 300, 0.971180894e-3L, 0.184142828e3L, 0.368563852L},
    {3, 500, 0.120241800e-2L, 0.975542239e3L, 0.258041912e1L},
};

// IF97 Table 15.
const VerificationPoint kRegion2Points[] = {
    {0.0035L, 300, 0.394913866e2L, 0.254991145e4L, 0.852238967e1L},
    {0.0035L, 700, 0.923015898e2L, 0.333568375e4L, 0.101749996e2L},
    {30, 700, 0.542946619e-2L, 0.263149474e4L, 0.517540298e1L},
};

TEST_F(RegionTest, Region1MatchesVerificationValues) {
  for (const auto& point : kRegion1Points) {
    SCOPED_TRACE(::testing::Message() << "p = " << point.p << ", T = " << point.T);
    EXPECT_TRUE(AgreesTo(9, point.v, Region1Volume(point.p, point.T)));
    EXPECT_TRUE(AgreesTo(9, point.h, Region1Enthalpy(point.p, point.T)));
    EXPECT_TRUE(AgreesTo(9, point.s, Region1Entropy(point.p, point.T)));
  }
}

TEST_F(RegionTest, Region2MatchesVerificationValues) {
  for (const auto& point : kRegion2Points) {
    SCOPED_TRACE(::testing::Message() << "p = " << point.p << ", T = " << point.T);
    EXPECT_TRUE(AgreesTo(9, point.v, Region2Volume(point.p, point.T)));
    EXPECT_TRUE(AgreesTo(9, point.h, Region2Enthalpy(point.p, point.T)));
    EXPECT_TRUE(AgreesTo(9, point.s, Region2Entropy(point.p, point.T)));
  }
}

using RegionOperation = Extended (*)(Extended, Extended);

struct NamedOperation {
  const char* name;
  RegionOperation operation;
};

const NamedOperation kOperations[] = {
    {"Region1Volume", Region1Volume},     {"Region1Enthalpy", Region1Enthalpy},
    {"Region1Entropy", Region1Entropy},   {"Region2Volume", Region2Volume},
    {"Region2Enthalpy", Region2Enthalpy}, {"Region2Entropy", Region2Entropy},
};

// The shared table is reloaded whenever the region changes; a stale record left by the
// other region, or a skipped reload, changes the result.
TEST_F(RegionTest, ResultsDoNotDependOnTheOrderOfRegionCalls) {
  const Extended p = 5;
  const Extended T = SatTemperature(p);
  for (const auto& measured : kOperations) {
    ResetTable();
    const Extended fresh = measured.operation(p, T);
    for (const auto& before : kOperations) {
      ResetTable();
      before.operation(p, T);
      EXPECT_EQ(measured.operation(p, T), fresh) << measured.name << " after " << before.name;
      EXPECT_EQ(measured.operation(p, T), fresh) << measured.name << " twice";
    }
  }
}

TEST_F(RegionTest, VolumeOfRegion1AroundRegion2IsUnchanged) {
  const Extended p = 1;
  const Extended T = SatTemperature(p);
  const Extended first = Region1Volume(p, T);
  Region2Volume(p, T);
  EXPECT_EQ(Region1Volume(p, T), first);
}

TEST_F(RegionTest, MarkerNamesTheLoadedSet) {
  EXPECT_EQ(CoefTable[kMarkerRecord].I, kNoSetLoaded);
  PrepareRegion1(1, 400);
  EXPECT_EQ(CoefTable[kMarkerRecord].I, kRegion1Loaded);
  EXPECT_EQ(CoefTable[kRegion1Terms].n, 0.0) << "records after the region 1 set are cleared";
  PrepareRegion2(1, 400);
  EXPECT_EQ(CoefTable[kMarkerRecord].I, kRegion2Loaded);
  EXPECT_EQ(CoefTable[kMarkerRecord].J, 0);
  EXPECT_EQ(CoefTable[kMarkerRecord].n, 0.0);
  PrepareRegion1(1, 400);
  EXPECT_EQ(CoefTable[kRegion1Terms].n, 0.0) << "region 2 records are cleared on reload";
}

TEST_F(RegionTest, ReducedVariablesFollowEveryPrepareCall) {
  PrepareRegion1(16.53L, 1386);
  EXPECT_EQ(CurrentPi, 1.0L);
  EXPECT_EQ(CurrentTau, 1.0L);
  PrepareRegion1(3, 300);  // set already loaded: the variables still change
  EXPECT_EQ(CurrentPi, 3 / 16.53L);
  EXPECT_EQ(CurrentTau, 1386 / 300.0L);
  PrepareRegion2(3, 540);
  EXPECT_EQ(CurrentPi, 3.0L);
  EXPECT_EQ(CurrentTau, 1.0L);
}

// Above 623.15 K both equations are extrapolated; they must stay finite up to the top of
// the bisection interval.
TEST_F(RegionTest, BothRegionsStayFiniteUpToTheTopOfTheInterval) {
  const Extended Tc = SatTemperature(22.064L);
  EXPECT_TRUE(AgreesTo(4, 0.002246L, Region1Volume(22.064L, Tc)));
  EXPECT_TRUE(AgreesTo(4, 0.004453L, Region2Volume(22.064L, Tc)));
  for (Extended p = 22.064L; p <= 22.5865L; p += 0.05L) {
    const Extended T = SatTemperature(p);
    for (const auto& op : kOperations) {
      EXPECT_TRUE(std::isfinite(op.operation(p, T))) << op.name << " at p = " << p;
    }
  }
}

TEST_F(RegionTest, TriplePointLiquidIsNotClamped) {
  const Extended p = 0.000611657L;
  const Extended T = 273.16L;
  const Extended s = Region1Entropy(p, T);
  EXPECT_LT(s, 0);
  EXPECT_TRUE(AgreesTo(1, -6e-8L, s));
  EXPECT_TRUE(AgreesTo(3, 0.000612L, Region1Enthalpy(p, T)));
}

}  // namespace
}  // namespace mirelt
