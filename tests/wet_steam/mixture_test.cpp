#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "wet_steam/wet_steam.h"

namespace mirelt {
namespace {

constexpr double kPressures[] = {0.000623, 0.01, 0.1, 1, 5, 10, 16.5, 20, 22};
constexpr double kDrynesses[] = {1e-6, 0.01, 0.1, 0.5, 0.9, 0.999999};

TEST(WetSteamTest, EndsAreBoilingWaterAndDrySteamExactly) {
  for (const double p : kPressures) {
    SCOPED_TRACE(p);
    const SaturationValues line = SaturationValuesAt(p);
    const WetSteam water = *WetSteamOfDryness(line, 0);
    EXPECT_EQ(water.enthalpy, line.enthalpyBW);
    EXPECT_EQ(water.entropy, line.entropyBW);
    EXPECT_EQ(water.volume, line.volumeBW);
    const WetSteam steam = *WetSteamOfDryness(line, 1);
    EXPECT_EQ(steam.enthalpy, line.enthalpySS);
    EXPECT_EQ(steam.entropy, line.entropySS);
    EXPECT_EQ(steam.volume, line.volumeSS);
    EXPECT_EQ(WetSteamOf(line, MixtureQuantity::kEnthalpy, line.enthalpyBW)->dryness, 0);
    EXPECT_EQ(WetSteamOf(line, MixtureQuantity::kEntropy, line.entropySS)->dryness, 1);
    EXPECT_EQ(WetSteamOf(line, MixtureQuantity::kVolume, line.volumeSS)->dryness, 1);
  }
}

TEST(WetSteamTest, DrynessRoundTripsThroughEachQuantity) {
  for (const double p : kPressures) {
    const SaturationValues line = SaturationValuesAt(p);
    for (const double x : kDrynesses) {
      SCOPED_TRACE(testing::Message() << p << " MPa, x = " << x);
      const WetSteam mixture = *WetSteamOfDryness(line, x);
      EXPECT_NEAR(WetSteamOf(line, MixtureQuantity::kEnthalpy, mixture.enthalpy)->dryness, x,
                  1e-13);
      EXPECT_NEAR(WetSteamOf(line, MixtureQuantity::kEntropy, mixture.entropy)->dryness, x, 1e-13);
      EXPECT_NEAR(WetSteamOf(line, MixtureQuantity::kVolume, mixture.volume)->dryness, x, 1e-13);
      // The given value stands as given.
      EXPECT_EQ(WetSteamOf(line, MixtureQuantity::kEntropy, mixture.entropy)->entropy,
                mixture.entropy);
    }
  }
}

TEST(WetSteamTest, NothingOutsideTheWetRegion) {
  for (const double p : kPressures) {
    SCOPED_TRACE(p);
    const SaturationValues line = SaturationValuesAt(p);
    for (const double x : {-1e-9, 1 + 1e-9, -1.0, 2.0, std::nan(""), HUGE_VAL}) {
      EXPECT_FALSE(WetSteamOfDryness(line, x)) << x;
    }
    const auto below = [](double v) { return std::nextafter(v, -HUGE_VAL); };
    const auto above = [](double v) { return std::nextafter(v, HUGE_VAL); };
    EXPECT_FALSE(WetSteamOf(line, MixtureQuantity::kEnthalpy, below(line.enthalpyBW)));
    EXPECT_FALSE(WetSteamOf(line, MixtureQuantity::kEnthalpy, above(line.enthalpySS)));
    EXPECT_FALSE(WetSteamOf(line, MixtureQuantity::kEntropy, below(line.entropyBW)));
    EXPECT_FALSE(WetSteamOf(line, MixtureQuantity::kEntropy, above(line.entropySS)));
    EXPECT_FALSE(WetSteamOf(line, MixtureQuantity::kVolume, below(line.volumeBW)));
    EXPECT_FALSE(WetSteamOf(line, MixtureQuantity::kVolume, above(line.volumeSS)));
    EXPECT_FALSE(WetSteamOf(line, MixtureQuantity::kVolume, HUGE_VAL));
  }
}

TEST(WetSteamTest, ValuesWithinTheToleranceOutsideAreTheEnds) {
  const SaturationValues line = SaturationValuesAt(5);
  const WetEnds tolerance{0.002, 0.001};
  for (const MixtureQuantity quantity :
       {MixtureQuantity::kEnthalpy, MixtureQuantity::kEntropy, MixtureQuantity::kVolume}) {
    SCOPED_TRACE(static_cast<int>(quantity));
    const WetEnds ends = WetRegion(line, quantity);
    for (const auto& [value, dryness] :
         {std::pair{ends.water - 0.002, 0.0}, std::pair{ends.water - 0.0005, 0.0},
          std::pair{ends.steam + 0.001, 1.0}}) {
      const auto mixture = WetSteamOf(line, quantity, value, tolerance);
      ASSERT_TRUE(mixture) << value;
      // The end itself, not the value as typed.
      EXPECT_EQ(mixture->dryness, dryness);
      EXPECT_EQ(mixture->enthalpy, dryness == 0 ? line.enthalpyBW : line.enthalpySS);
      EXPECT_EQ(mixture->volume, dryness == 0 ? line.volumeBW : line.volumeSS);
    }
    EXPECT_FALSE(WetSteamOf(line, quantity, ends.water - 0.0021, tolerance));
    EXPECT_FALSE(WetSteamOf(line, quantity, ends.steam + 0.0011, tolerance));
  }
  // The dryness fraction is typed, not read off: no tolerance.
  EXPECT_FALSE(WetSteamOf(line, MixtureQuantity::kDryness, -1e-9, {0.1, 0.1}));
  EXPECT_FALSE(WetSteamOf(line, MixtureQuantity::kDryness, 1 + 1e-9, {0.1, 0.1}));
}

// Textbook figures at 1 MPa (IAPWS-IF97 tables: h′ 762,68, h″ 2777,1 kJ/kg, s′ 2,1384,
// s″ 6,5850 kJ/(kg·K), v′ 0,0011272, v″ 0,19435 m³/kg) and x = 0,9.
TEST(WetSteamTest, TextbookStateAtOneMegapascal) {
  const WetSteam mixture = *WetSteamOfDryness(SaturationValuesAt(1), 0.9);
  EXPECT_NEAR(mixture.enthalpy, 2575.68, 0.01);   // 762,68 + 0,9 · 2014,44
  EXPECT_NEAR(mixture.entropy, 6.1403, 0.0001);   // 2,1384 + 0,9 · 4,4466
  EXPECT_NEAR(mixture.volume, 0.17503, 0.00001);  // 0,0011272 + 0,9 · 0,19322
}

// 0,1 MPa: h′ 417,44, r 2257,5 kJ/kg; 2400 kJ/kg is x = (2400 − 417,44) / 2257,5 = 0,8782.
TEST(WetSteamTest, DrynessOfSteamAtOneBarAnd2400) {
  const WetSteam mixture = *WetSteamOf(SaturationValuesAt(0.1), MixtureQuantity::kEnthalpy, 2400);
  EXPECT_NEAR(mixture.dryness, 0.8782, 0.0001);
  EXPECT_EQ(mixture.enthalpy, 2400);
}

}  // namespace
}  // namespace mirelt
