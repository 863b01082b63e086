#include "diagram/hs_diagram.h"

#include "diagram/per_unit_system.h"
#include "diagram/saturation_states.h"
#include "diagram/shown_values.h"
#include "diagram/state_isobar.h"
#include "equations/equations.h"
#include "properties/properties.h"
#include "properties/property_texts.h"
#include "states/states.h"
#include "transport/transport.h"

namespace mirelt {
namespace {

// Region 3's samples crowd towards the critical point, where the branches turn fastest; the
// last stays 0.1 mK below it, clear of the 35 µK where region 3 has no vapour-like root.
constexpr int kSamplesOfRegion3 = 60;
constexpr double kDrynesses[] = {0.7, 0.8, 0.9};
// Round values of the unit system's pressure unit: MPa, and technical atmospheres.
constexpr double kIsobarsSi[] = {0.01, 0.1, 1, 5, 10, 20};
constexpr double kIsobarsTechnical[] = {0.1, 1, 10, 50, 100, 200};

std::vector<double> SaturationTemperatures() {
  const double limit = static_cast<double>(kRegions1And2HighestTemperature);
  std::vector<double> temperatures = TemperaturesOfRegions1And2();
  for (int i = 1; i < kSamplesOfRegion3; ++i) {
    const double left = 1 - static_cast<double>(i) / kSamplesOfRegion3;
    temperatures.push_back(kCriticalTemperature -
                           (kCriticalTemperature - limit) * left * left * left);
  }
  return temperatures;
}

DiagramPoint Between(const DiagramPoint& water, const DiagramPoint& steam, double x) {
  return {water.s + x * (steam.s - water.s), water.t, water.h + x * (steam.h - water.h)};
}

// The pressure in MPa of a value in the unit system's pressure unit.
double Megapascals(double shown, int unitSystem) {
  auto pressure = KindInUnitSystem<TPresSat>(unitSystem);
  pressure.InUnit = pressure.OutUnit;
  double p = 0;
  pressure.GetPressure(shown, p);
  return p;
}

HsIsobar IsobarOf(double shown, int unitSystem) {
  const double p = Megapascals(shown, unitSystem);
  const SaturationEnds saturated = SaturatedAtPressure(p);
  HsIsobar isobar{p, shown, {}};
  isobar.points.push_back(ShownPoint(saturated.waterEntropy, saturated.temperature,
                                     saturated.waterEnthalpy, unitSystem));
  isobar.points.push_back(ShownPoint(saturated.steamEntropy, saturated.temperature,
                                     saturated.steamEnthalpy, unitSystem));
  const double top =
      p <= kHighestPressureOfRegion5 ? kHighestTemperature : kHighestTemperatureOfRegion2;
  for (const double T : IsobarTemperatures(saturated.temperature, top)) {
    const auto sample = StateFromPT(p, T);
    if (const auto* state = std::get_if<State>(&sample)) {
      isobar.points.push_back(PointOf(*state, unitSystem));
    }
  }
  return isobar;
}

}  // namespace

std::string EnthalpyAxisTitle(int unitSystem) {
  return "h, " + std::string(unitSystem == 1 ? kUnitKcalPerKg : kUnitKJPerKg);
}

HsChart ComputeHsChart(int unitSystem) {
  HsChart chart;
  const SaturationEnds critical = CriticalStates();
  chart.critical =
      ShownPoint(critical.waterEntropy, critical.temperature, critical.waterEnthalpy, unitSystem);
  for (const double T : SaturationTemperatures()) {
    const SaturationEnds saturated = SaturatedAtTemperature(T);
    chart.water.push_back(
        ShownPoint(saturated.waterEntropy, T, saturated.waterEnthalpy, unitSystem));
    chart.steam.push_back(
        ShownPoint(saturated.steamEntropy, T, saturated.steamEnthalpy, unitSystem));
  }
  chart.water.push_back(chart.critical);
  chart.steam.push_back(chart.critical);
  for (const double x : kDrynesses) {
    ConstantDrynessLine line{x, {}};
    for (std::size_t i = 0; i < chart.water.size(); ++i) {
      line.points.push_back(Between(chart.water[i], chart.steam[i], x));
    }
    chart.drynessLines.push_back(std::move(line));
  }
  for (const double shown :
       unitSystem == 1 ? std::vector(std::begin(kIsobarsTechnical), std::end(kIsobarsTechnical))
                       : std::vector(std::begin(kIsobarsSi), std::end(kIsobarsSi))) {
    chart.isobars.push_back(IsobarOf(shown, unitSystem));
  }
  return chart;
}

const HsChart& HsChartFor(int unitSystem) {
  return ComputedOncePerUnitSystem<HsChart, ComputeHsChart>(unitSystem);
}

HsFrame DefaultHsFrame(int unitSystem) {
  return {ShownEntropy(5, unitSystem), ShownEntropy(9, unitSystem), ShownEnthalpy(1800, unitSystem),
          ShownEnthalpy(3900, unitSystem)};
}

}  // namespace mirelt
