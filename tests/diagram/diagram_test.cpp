#include "diagram/diagram.h"

#include <gtest/gtest.h>

#include <cmath>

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

namespace mirelt {
namespace {

State StateAt(double p, double T) { return std::get<State>(StateFromPT(p, T)); }

// The saturation line of the h–s diagram goes on through region 3 and closes at the critical
// point (h_c = 2087.5 kJ/kg, s_c = 4.41202 kJ/(kg·K)), where the T–s dome's extrapolated
// branches do not meet.
TEST(HsDiagramTest, SaturationLineClosesAtTheCriticalPoint) {
  const HsChart& chart = HsChartFor(0);
  EXPECT_NEAR(chart.critical.h, 2087.5, 0.1);
  EXPECT_NEAR(chart.critical.s, 4.41202148223476, 1e-6);
  ASSERT_GT(chart.water.size(), 2u);
  ASSERT_EQ(chart.water.size(), chart.steam.size());
  for (const auto* branch : {&chart.water, &chart.steam}) {
    EXPECT_EQ(branch->back().h, chart.critical.h);
    EXPECT_EQ(branch->back().s, chart.critical.s);
    const DiagramPoint& last = (*branch)[branch->size() - 2];
    EXPECT_NEAR(last.h, chart.critical.h, 3) << "the last sample of region 3";
    EXPECT_NEAR(last.s, chart.critical.s, 0.005);
    EXPECT_LT(last.t, 647.096);
  }
  // Up to 623.15 K the line is the windows' saturation line.
  const double p = static_cast<double>(SatPressure(chart.water[100].t));
  EXPECT_EQ(chart.water[100].h, EnthalpyBW(p));
  EXPECT_EQ(chart.steam[100].s, EntropySS(p));
}

TEST(HsDiagramTest, DrynessLinesLieBetweenTheBranches) {
  for (const int system : {0, 1}) {
    const HsChart& chart = HsChartFor(system);
    ASSERT_GE(chart.drynessLines.size(), 2u);
    for (const ConstantDrynessLine& line : chart.drynessLines) {
      SCOPED_TRACE(line.dryness);
      ASSERT_EQ(line.points.size(), chart.water.size());
      for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
        EXPECT_LT(chart.water[i].s, line.points[i].s);
        EXPECT_LT(line.points[i].s, chart.steam[i].s);
        EXPECT_LT(chart.water[i].h, line.points[i].h);
        EXPECT_LT(line.points[i].h, chart.steam[i].h);
        const double share =
            (line.points[i].h - chart.water[i].h) / (chart.steam[i].h - chart.water[i].h);
        EXPECT_NEAR(share, line.dryness, 1e-9);
      }
    }
  }
}

// Straight across the wet region, then through the states of IF97 at the isobar's pressure.
TEST(HsDiagramTest, IsobarsPassThroughTheirStates) {
  const HsChart& chart = HsChartFor(0);
  ASSERT_GE(chart.isobars.size(), 5u);
  for (const HsIsobar& isobar : chart.isobars) {
    SCOPED_TRACE(isobar.shown);
    EXPECT_EQ(isobar.pressure, isobar.shown);
    ASSERT_GT(isobar.points.size(), 10u);
    EXPECT_LT(isobar.points[0].s, isobar.points[1].s) << "boiling water, then dry steam";
    for (std::size_t i = 2; i < isobar.points.size(); ++i) {
      const State state = StateAt(isobar.pressure, isobar.points[i].t);
      EXPECT_EQ(isobar.points[i].h, state.enthalpy);
      EXPECT_EQ(isobar.points[i].s, state.entropy);
      EXPECT_GT(isobar.points[i].t, isobar.points[i - 1].t);
    }
  }
  const HsChart& technical = HsChartFor(1);
  EXPECT_NEAR(technical.isobars[0].pressure, technical.isobars[0].shown * 0.0980665, 1e-12);
  EXPECT_NEAR(technical.critical.h * 4.186027, chart.critical.h, 1e-9);
}

TEST(HsDiagramTest, DefaultFrameIsTheTurbinesRegion) {
  const HsFrame si = DefaultHsFrame(0);
  EXPECT_EQ(si.sFrom, 5);
  EXPECT_EQ(si.sTo, 9);
  EXPECT_EQ(si.hFrom, 1800);
  EXPECT_EQ(si.hTo, 3900);
  const HsFrame technical = DefaultHsFrame(1);
  EXPECT_NEAR(technical.sFrom, 5 * 0.23889, 1e-12);
  EXPECT_NEAR(technical.hTo, 3900 / 4.186027, 1e-9);
  EXPECT_EQ(EnthalpyAxisTitle(0), "h, кДж/кг");
  EXPECT_EQ(EnthalpyAxisTitle(1), "h, ккал/кг");
}

// A state's isobar starts on the saturation line at its pressure (or at the lowest temperature
// above the critical pressure) and ends at the state itself.
struct StateIsobarCase {
  const char* name;
  State state;
  double startS;
  double startT;
};

TEST(StateIsobarTest, RunsFromTheSaturationLineToTheState) {
  const State steam = StateAt(13, 833.15);
  const State water = StateAt(10, 400);
  const State supercritical = StateAt(25, 700);
  const State wet = std::get<State>(StateFromPS(0.005, steam.entropy));
  const double Ts13 = static_cast<double>(SatTemperature(13));
  const double Ts10 = static_cast<double>(SatTemperature(10));
  const StateIsobarCase cases[] = {
      {"steam", steam, EntropySS(13), Ts13},
      {"water", water, EntropyBW(10), Ts10},
      {"supercritical", supercritical, StateAt(25, 273.15).entropy, 273.15},
      {"wet", wet, EntropyBW(0.005), static_cast<double>(SatTemperature(0.005))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto points = IsobarTo(c.state, 0);
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.front().s, c.startS);
    EXPECT_EQ(points.front().t, c.startT);
    const DiagramPoint point = PointOf(c.state, 0);
    EXPECT_EQ(point.s, c.state.entropy);
    EXPECT_EQ(point.h, c.state.enthalpy);
    EXPECT_EQ(point.t, c.state.temperature);
    if (c.state.phase == Phase::kWetSteam) {
      EXPECT_EQ(points.back().s, EntropySS(0.005));
      EXPECT_LT(points.front().s, point.s);
      EXPECT_LT(point.s, points.back().s);
      continue;
    }
    EXPECT_EQ(points.back().s, point.s);
    EXPECT_EQ(points.back().h, point.h);
    EXPECT_EQ(points.back().t, point.t);
  }
}

// At the edges of IF97 every point of the isobar is a number.
TEST(StateIsobarTest, EdgeStatesGiveNumbersOnly) {
  for (const State& state : {StateAt(0.000611, 2273.15), StateAt(100, 273.15),
                             StateAt(100, 1073.15), StateAt(50, 2273.15)}) {
    for (const int system : {0, 1}) {
      const auto points = IsobarTo(state, system);
      EXPECT_FALSE(points.empty());
      for (const DiagramPoint& point : points) {
        EXPECT_TRUE(std::isfinite(point.s) && std::isfinite(point.t) && std::isfinite(point.h));
      }
    }
  }
}

// The window's new state becomes the last, the last the earlier; the same state again
// changes nothing, so the way shown stays.
TEST(DiagramTest, NewStatesShiftTheLastToTheEarlier) {
  const State first = StateAt(13, 833.15);
  const State second = std::get<State>(StateFromPS(0.005, first.entropy));
  DiagramScene scene;
  ShowState(scene, first);
  EXPECT_EQ(scene.state, first);
  EXPECT_FALSE(scene.earlierState);
  ShowState(scene, second);
  EXPECT_EQ(scene.state, second);
  EXPECT_EQ(scene.earlierState, first);
  ShowState(scene, second);
  EXPECT_EQ(scene.earlierState, first);
  const auto states = StatesOf(scene);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_TRUE(states[0].earlier);
  EXPECT_EQ(states[1].state, second);
}

}  // namespace
}  // namespace mirelt
