#include "diagram/diagram.h"

#include <gtest/gtest.h>

#include "equations/equations.h"
#include "support/property_objects_fixture.h"

namespace mirelt {
namespace {

TEST(DiagramTest, DomePointsAreTheSaturationLineAtTheSampledTemperatures) {
  const SaturationDome& dome = DomeFor(0);
  ASSERT_EQ(dome.water.size(), dome.temperatures.size());
  EXPECT_EQ(dome.temperatures.front(), 273.16);
  EXPECT_EQ(dome.temperatures[dome.firstExtrapolated - 1], 623.15);
  EXPECT_GT(dome.temperatures[dome.firstExtrapolated], 623.15);
  EXPECT_NEAR(dome.temperatures.back(), 647.2, 0.2) << "the top of the accepted pressures";
  for (std::size_t i = 0; i < dome.temperatures.size(); i += 7) {
    const double p = static_cast<double>(SatPressure(dome.temperatures[i]));
    EXPECT_EQ(dome.water[i].s, EntropyBW(p));
    EXPECT_EQ(dome.steam[i].s, EntropySS(p));
    EXPECT_EQ(dome.water[i].t, dome.temperatures[i]);
  }
  EXPECT_EQ(&DomeFor(0), &dome) << "computed once";
}

TEST(DiagramTest, TechnicalUnitsAreTheWindowsUnits) {
  const SaturationDome& dome = DomeFor(1);
  EXPECT_NEAR(dome.water.front().t, 0.01, 1e-9);
  // s″ times the factor of the technical entropy unit.
  const double T = dome.temperatures[100];
  EXPECT_EQ(dome.steam[100].s,
            static_cast<double>(EntropySS(static_cast<double>(SatPressure(T))) * 0.23889L));
  EXPECT_EQ(dome.steam[100].t, static_cast<double>(T - 273.15L));
  EXPECT_EQ(TemperatureAxisTitle(1), "t, °С");
  EXPECT_EQ(EntropyAxisTitle(0), "s, кДж/(кг·К)");
}

// The isobar's ends are the entropies the main window shows at that pressure.
class DiagramIsobarTest : public PropertyObjectsFixture {};

TEST_F(DiagramIsobarTest, EndsAreTheMainWindowsEntropies) {
  for (const int system : {0, 1}) {
    SetAsTheWindowStarts();
    for (const PropertyEntry& entry : *PropertyList) {
      entry.Object->OutUnit = entry.Object->GetUnit(system + 1);
    }
    const Isobar isobar = IsobarAt(1, system);
    At(kEntrpBW).CalcValue(1);
    At(kEntrpSS).CalcValue(1);
    At(kTemperature).CalcValue(1);
    EXPECT_EQ(isobar.water.s, At(kEntrpBW).Value);
    EXPECT_EQ(isobar.steam.s, At(kEntrpSS).Value);
    EXPECT_EQ(isobar.water.t, At(kTemperature).Value);
    EXPECT_EQ(isobar.steam.t, At(kTemperature).Value);
  }
}

TEST(DiagramTest, WetPointLiesOnTheIsobarAtItsShare) {
  for (const double p : {0.01, 1.0, 10.0}) {
    const Isobar isobar = IsobarAt(p, 0);
    for (const double x : {0.0, 0.25, 0.9, 1.0}) {
      const DiagramPoint point = WetPointAt(p, x, 0);
      EXPECT_EQ(point.t, isobar.water.t);
      EXPECT_NEAR((point.s - isobar.water.s) / (isobar.steam.s - isobar.water.s), x, 1e-12);
    }
  }
}

// The critical point in the units of the dome: the technical values through the same
// conversions (entropy factor, kelvin to degrees) as the windows' values.
TEST(DiagramTest, CriticalPointInEitherUnitSystem) {
  const DiagramPoint si = CriticalPoint(0);
  EXPECT_EQ(si.t, 647.096);
  EXPECT_EQ(si.s, 4.412);
  const DiagramPoint technical = CriticalPoint(1);
  EXPECT_EQ(technical.t, static_cast<double>(647.096L - 273.15L));
  EXPECT_NEAR(technical.t, 373.946, 1e-9);
  EXPECT_EQ(technical.s, static_cast<double>(4.412 * 0.23889L));
  for (const int system : {0, 1}) {
    const SaturationDome& dome = DomeFor(system);
    const DiagramPoint point = CriticalPoint(system);
    EXPECT_GT(point.s, dome.water.back().s - 0.1 * (system ? 0.23889 : 1)) << "near the top";
    EXPECT_LT(point.s, dome.steam.back().s + 0.1 * (system ? 0.23889 : 1)) << "near the top";
  }
}

// The round ten just below the triple point, not a tick of the step far below the dome.
TEST(DiagramTest, TemperatureAxisStartsJustBelowTheTriplePoint) {
  EXPECT_EQ(TemperatureAxisStart(0), 270);
  EXPECT_EQ(TemperatureAxisStart(1), 0);
  for (const int system : {0, 1}) {
    EXPECT_LT(TemperatureAxisStart(system), DomeFor(system).water.front().t);
  }
}

// The wet steam gets an isobar of its own only at another pressure than the main window's.
struct IsobarsCase {
  const char* name;
  DiagramScene scene;
  std::vector<std::pair<double, bool>> isobars;  // pressure, of the wet steam
};

TEST(DiagramTest, IsobarsOfTheScene) {
  const IsobarsCase cases[] = {
      {"nothing", {0, std::nullopt, std::nullopt, std::nullopt}, {}},
      {"main only", {0, 1.0, std::nullopt, std::nullopt}, {{1.0, false}}},
      {"wet at the same pressure",
       {0, 1.0, DiagramScene::Wet{1.0, 0.9}, std::nullopt},
       {{1.0, false}}},
      {"wet at another pressure",
       {0, 1.0, DiagramScene::Wet{0.1, 0.9}, std::nullopt},
       {{1.0, false}, {0.1, true}}},
      {"wet only", {1, std::nullopt, DiagramScene::Wet{0.1, 0.5}, std::nullopt}, {{0.1, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto isobars = IsobarsOf(c.scene);
    ASSERT_EQ(isobars.size(), c.isobars.size());
    for (std::size_t i = 0; i < isobars.size(); ++i) {
      EXPECT_EQ(isobars[i].pressure, c.isobars[i].first);
      EXPECT_EQ(isobars[i].ofWetSteam, c.isobars[i].second);
      const Isobar expected = IsobarAt(c.isobars[i].first, c.scene.unitSystem);
      EXPECT_EQ(isobars[i].line.water.s, expected.water.s);
      EXPECT_EQ(isobars[i].line.steam.s, expected.steam.s);
      EXPECT_EQ(isobars[i].line.water.t, expected.water.t);
    }
  }
}

}  // namespace
}  // namespace mirelt
