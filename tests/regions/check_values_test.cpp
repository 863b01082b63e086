#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "equations/significant_digits.h"
#include "regions/regions.h"

namespace mirelt {
namespace {

// A state and its published values; a value of nullopt is not published for that state.
struct CheckState {
  double T;
  double p;  // MPa; for region 3's (ρ, T) states, the density
  double volume;
  double enthalpy;
  std::optional<double> internalEnergy;
  double entropy;
  double isobaricHeatCapacity;
  double speedOfSound;
};

void ExpectAgrees(int digits, const CheckState& c, const PhaseProperties& r) {
  SCOPED_TRACE(testing::Message() << "T = " << c.T << " K, " << c.p);
  EXPECT_TRUE(AgreesTo(digits, c.volume, r.volume)) << "v";
  EXPECT_TRUE(AgreesTo(digits, c.enthalpy, r.enthalpy)) << "h";
  if (c.internalEnergy) {
    EXPECT_TRUE(AgreesTo(digits, *c.internalEnergy, r.internalEnergy)) << "u";
  }
  EXPECT_TRUE(AgreesTo(digits, c.entropy, r.entropy)) << "s";
  EXPECT_TRUE(AgreesTo(digits, c.isobaricHeatCapacity, r.isobaricHeatCapacity)) << "c_p";
  EXPECT_TRUE(AgreesTo(digits, c.speedOfSound, r.speedOfSound)) << "w";
}

// IF97 Tables 5, 15 and 42 (the 2007 revision of region 5), nine digits.
TEST(CheckValuesTest, ReleaseTablesOfTheGibbsRegions) {
  const struct {
    PhaseProperties (*at)(Extended, Extended);
    std::vector<CheckState> states;
  } regions[] = {
      {Region1At,
       {{300, 3, 0.100215168e-2, 0.115331273e3, 0.112324818e3, 0.392294792, 0.417301218e1,
         0.150773921e4},
        {300, 80, 0.971180894e-3, 0.184142828e3, 0.106448356e3, 0.368563852, 0.401008987e1,
         0.163469054e4},
        {500, 3, 0.120241800e-2, 0.975542239e3, 0.971934985e3, 0.258041912e1, 0.465580682e1,
         0.124071337e4}}},
      {Region2At,
       {{300, 0.0035, 0.394913866e2, 0.254991145e4, 0.241169160e4, 0.852238967e1, 0.191300162e1,
         0.427920172e3},
        {700, 0.0035, 0.923015898e2, 0.333568375e4, 0.301262819e4, 0.101749996e2, 0.208141274e1,
         0.644289068e3},
        {700, 30, 0.542946619e-2, 0.263149474e4, 0.246861076e4, 0.517540298e1, 0.103505092e2,
         0.480386523e3}}},
      {Region5At,
       {{1500, 0.5, 0.138455090e1, 0.521976855e4, 0.452749310e4, 0.965408875e1, 0.261609445e1,
         0.917068690e3},
        {1500, 30, 0.230761299e-1, 0.516723514e4, 0.447495124e4, 0.772970133e1, 0.272724317e1,
         0.928548002e3},
        {2000, 30, 0.311385219e-1, 0.657122604e4, 0.563707038e4, 0.853640523e1, 0.288569882e1,
         0.106736948e4}}},
  };
  for (const auto& region : regions) {
    for (const CheckState& c : region.states) ExpectAgrees(9, c, region.at(c.p, c.T));
  }
}

// IF97 Table 33, given by density: the pressure as well, nine digits.
TEST(CheckValuesTest, ReleaseTableOfRegion3) {
  const struct {
    CheckState state;  // p holds ρ
    double pressure;
  } cases[] = {
      {{650, 500, 1 / 500.0, 0.186343019e4, 0.181226279e4, 0.405427273e1, 0.138935717e2,
        0.502005554e3},
       0.255837018e2},
      {{650, 200, 1 / 200.0, 0.237512401e4, 0.226365868e4, 0.485438792e1, 0.446579342e2,
        0.383444594e3},
       0.222930643e2},
      {{750, 500, 1 / 500.0, 0.225868845e4, 0.210206932e4, 0.446971906e1, 0.634165359e1,
        0.760696041e3},
       0.783095639e2},
  };
  for (const auto& c : cases) {
    const PhaseProperties r = Region3At(c.state.p, c.state.T);
    ExpectAgrees(9, c.state, r);
    EXPECT_TRUE(AgreesTo(9, c.pressure, r.pressure)) << c.state.T << " K, " << c.state.p;
  }
}

// Five states spread over each region, ten digits; region 3's from (p, T) through the
// density solve.
TEST(CheckValuesTest, StatesSpreadOverEachRegion) {
  const struct {
    PhaseProperties (*at)(Extended, Extended);
    std::vector<CheckState> states;
  } regions[] = {
      {Region1At,
       {{273.15,
         100,
         0.9566869391e-3,
         0.9538596866e2,
         {},
         -0.8582287093e-2,
         0.3905692521e1,
         0.1575525439e4},
        {280,
         0.1,
         0.1000089841e-2,
         0.2889343206e2,
         {},
         0.1041114533,
         0.4200974361e1,
         0.1434372263e4},
        {400,
         5,
         0.1063935900e-2,
         0.5362105351e3,
         {},
         0.1596723043e1,
         0.4246223990e1,
         0.1521466541e4},
        {550,
         20,
         0.1289163191e-2,
         0.1215636668e4,
         {},
         0.2997686606e1,
         0.4950357005e1,
         0.1116358511e4},
        {620,
         50,
         0.1430152680e-2,
         0.1559146337e4,
         {},
         0.3515904287e1,
         0.5320477249e1,
         0.9933001398e3}}},
      {Region2At,
       {{280,
         0.0005,
         0.2583595245e3,
         0.2513847167e4,
         {},
         0.9295251743e1,
         0.1870315785e1,
         0.4143560920e3},
        {400,
         0.1,
         0.1826205557e1,
         0.2730397846e4,
         {},
         0.7502400892e1,
         0.2008059686e1,
         0.4903066732e3},
        {620,
         15,
         0.1106720792e-1,
         0.2663645850e4,
         {},
         0.5396269379e1,
         0.9921211531e1,
         0.4554621895e3},
        {850,
         60,
         0.4444300062e-2,
         0.3046304389e4,
         {},
         0.5524364643e1,
         0.5025944707e1,
         0.6467836604e3},
        {1000,
         100,
         0.3768134185e-2,
         0.3440403872e4,
         {},
         0.5775116642e1,
         0.3980347111e1,
         0.7933053515e3}}},
      {Region5At,
       {{1100,
         0.1,
         0.5075973094e1,
         0.4223428561e4,
         {},
         0.9626280649e1,
         0.2362812328e1,
         0.7943055025e3},
        {1300, 5, 0.1196743339, 0.4695799574e4, {}, 0.8217144184e1, 0.2523620195e1, 0.8585517535e3},
        {1700,
         20,
         0.3941205493e-1,
         0.5730596440e4,
         {},
         0.8269974877e1,
         0.2767560102e1,
         0.9819377875e3},
        {2000,
         50,
         0.1884253425e-1,
         0.6560595321e4,
         {},
         0.8291573032e1,
         0.2914961303e1,
         0.1080020401e4},
        {2273.15,
         1,
         0.1049578538e1,
         0.7376726349e4,
         {},
         0.1048931925e2,
         0.2931740773e1,
         0.1116486809e4}}},
  };
  for (const auto& region : regions) {
    for (const CheckState& c : region.states) ExpectAgrees(10, c, region.at(c.p, c.T));
  }

  const struct {
    CheckState state;
    double density;
  } region3[] = {
      {{630,
        20,
        0.1761691558e-2,
        0.1706767391e4,
        {},
        0.3825886843e1,
        0.9871992912e1,
        0.5871058965e3},
       0.5676362558e3},
      {{645,
        20,
        0.7231943988e-2,
        0.2558053323e4,
        {},
        0.5158558802e1,
        0.1570548706e2,
        0.4309343575e3},
       0.1382754072e3},
      {{650,
        23,
        0.2609028594e-2,
        0.2009626976e4,
        {},
        0.4287788734e1,
        0.1083559456e3,
        0.3398841169e3},
       0.3832844157e3},
      {{700,
        100,
        0.1534182524e-2,
        0.1924869814e4,
        {},
        0.3958584008e1,
        0.5076043469e1,
        0.1018473482e4},
       0.6518129259e3},
      {{800,
        80,
        0.2481105083e-2,
        0.2567899973e4,
        {},
        0.4864031053e1,
        0.6266353699e1,
        0.7039099121e3},
       0.4030462098e3},
  };
  for (const auto& c : region3) {
    const Extended rho = Region3Density(c.state.p, c.state.T);
    EXPECT_TRUE(AgreesTo(10, c.density, rho)) << c.state.T << " K, " << c.state.p << " MPa";
    ExpectAgrees(10, c.state, Region3At(rho, c.state.T));
  }
}

// IAPWS R15-11's sample states with the quantities its critical enhancement takes, ten
// digits: the heat capacities and (∂ρ/∂p)_T of each region's own formulas.
TEST(CheckValuesTest, ThermalConductivitySampleStates) {
  const struct {
    const char* name;
    PhaseProperties properties;
    double pressure, density, isobaric, isochoric, densityByPressure;
  } cases[] = {
      {"620 K, 20 MPa", Region1At(20, 620), 20, 0.6132277774e3, 0.7634337047e1, 0.3037934412e1,
       0.5209378198e1},
      {"620 K, 50 MPa", Region1At(50, 620), 50, 0.6992260433e3, 0.5320477249e1, 0.2916926525e1,
       0.1848690066e1},
      {"650 K, 0.3 MPa", Region2At(0.3, 650), 0.3, 0.1004521407e1, 0.2070100351e1, 0.1596753130e1,
       0.3363514191e1},
      {"800 K, 50 MPa", Region2At(50, 800), 50, 0.2180300122e3, 0.5907187070e1, 0.2523434257e1,
       0.6614844928e1},
      {"647.35 K, 222 kg/m³", Region3At(222, 647.35), 0.2198406271e2, 222, 0.1010544877e3,
       0.4374664576e1, 0.1777785946e3},
      {"647.35 K, 322 kg/m³", Region3At(322, 647.35), 0.2213216002e2, 322, 0.3120901242e4,
       0.4521634488e1, 0.6926511380e4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PhaseProperties& r = c.properties;
    EXPECT_TRUE(AgreesTo(10, c.pressure, r.pressure)) << "p";
    EXPECT_TRUE(AgreesTo(10, c.density, r.density)) << "ρ";
    EXPECT_TRUE(AgreesTo(10, c.isobaric, r.isobaricHeatCapacity)) << "c_p";
    EXPECT_TRUE(AgreesTo(10, c.isochoric, r.isochoricHeatCapacity)) << "c_v";
    EXPECT_TRUE(AgreesTo(10, c.densityByPressure, r.densityByPressure)) << "(∂ρ/∂p)_T";
  }
}

// Region 5 with the superseded 1997 residual part would give 0.138455354e1 m³/kg here.
TEST(CheckValuesTest, Region5IsThe2007Revision) {
  EXPECT_FALSE(AgreesTo(9, 0.138455354e1, Region5At(0.5, 1500).volume));
}

// IF97's B23 check value both ways, and the line's top end.
TEST(CheckValuesTest, B23Boundary) {
  EXPECT_TRUE(AgreesTo(9, 0.165291643e2, B23Pressure(623.15)));
  EXPECT_TRUE(AgreesTo(9, 0.623150000e3, B23Temperature(16.5291643)));
  EXPECT_TRUE(AgreesTo(9, 100.000000, B23Pressure(863.15)));
  EXPECT_TRUE(AgreesTo(9, 863.15, B23Temperature(100)));
}

}  // namespace
}  // namespace mirelt
