#include "diagram/diagram.h"

#include <cmath>

#include "diagram/per_unit_system.h"
#include "diagram/saturation_states.h"
#include "diagram/shown_values.h"
#include "equations/equations.h"
#include "properties/properties.h"
#include "wet_steam/wet_steam.h"

namespace mirelt {
namespace {

constexpr Extended kCriticalTemperature = 647.096L;  // K, IAPWS
constexpr double kCriticalEntropy = 4.412;           // kJ/(kg·K), IAPWS
constexpr double kHighestKnownPressure = 22.129;     // MPa, the highest accepted known pressure
constexpr int kSamplesExtrapolated = 120;            // 623.15 K to the top, five a kelvin

}  // namespace

std::string_view TemperatureAxisTitle(int unitSystem) { return unitSystem == 1 ? "t, °С" : "T, К"; }

std::string_view EntropyAxisTitle(int unitSystem) {
  return unitSystem == 1 ? "s, ккал/(кг·°С)" : "s, кДж/(кг·К)";
}

SaturationDome ComputeDome(int unitSystem) {
  SaturationDome dome;
  const double top = static_cast<double>(SatTemperature(kHighestKnownPressure));
  const double limit = static_cast<double>(kRegions1And2HighestTemperature);
  dome.temperatures = TemperaturesOfRegions1And2();
  dome.firstExtrapolated = dome.temperatures.size();
  for (int i = 1; i <= kSamplesExtrapolated; ++i) {
    dome.temperatures.push_back(limit + (top - limit) * i / kSamplesExtrapolated);
  }
  // Entropies as the windows show them: through the entropy kind's own output conversion.
  for (const double T : dome.temperatures) {
    const double p = static_cast<double>(SatPressure(T));
    const double t = ShownTemperature(T, unitSystem);
    dome.water.push_back({ShownEntropy(EntropyBW(p), unitSystem), t});
    dome.steam.push_back({ShownEntropy(EntropySS(p), unitSystem), t});
  }
  return dome;
}

const SaturationDome& DomeFor(int unitSystem) {
  return ComputedOncePerUnitSystem<SaturationDome, ComputeDome>(unitSystem);
}

Isobar IsobarAt(double p, int unitSystem) {
  const double t = ShownTemperature(SatTemperature(p), unitSystem);
  return {{ShownEntropy(EntropyBW(p), unitSystem), t, ShownEnthalpy(EnthalpyBW(p), unitSystem)},
          {ShownEntropy(EntropySS(p), unitSystem), t, ShownEnthalpy(EnthalpySS(p), unitSystem)}};
}

DiagramPoint WetPointAt(double p, double x, int unitSystem) {
  const auto mixture = WetSteamOfDryness(SaturationValuesAt(p), x);
  return {ShownEntropy(mixture ? mixture->entropy : EntropyBW(p), unitSystem),
          ShownTemperature(SatTemperature(p), unitSystem),
          ShownEnthalpy(mixture ? mixture->enthalpy : EnthalpyBW(p), unitSystem)};
}

DiagramPoint CriticalPoint(int unitSystem) {
  return {ShownEntropy(kCriticalEntropy, unitSystem),
          ShownTemperature(kCriticalTemperature, unitSystem)};
}

double TemperatureAxisStart(int unitSystem) {
  return std::floor(ShownTemperature(kTriplePoint, unitSystem) / 10) * 10;
}

std::vector<SceneIsobar> IsobarsOf(const DiagramScene& scene) {
  std::vector<SceneIsobar> isobars;
  if (scene.isobarPressure) {
    isobars.push_back(
        {*scene.isobarPressure, IsobarAt(*scene.isobarPressure, scene.unitSystem), false});
  }
  if (scene.wet && scene.wet->pressure != scene.isobarPressure) {
    isobars.push_back({scene.wet->pressure, IsobarAt(scene.wet->pressure, scene.unitSystem), true});
  }
  return isobars;
}

std::vector<SceneState> StatesOf(const DiagramScene& scene) {
  std::vector<SceneState> states;
  if (scene.earlierState) states.push_back({*scene.earlierState, true});
  if (scene.state) states.push_back({*scene.state, false});
  return states;
}

void ShowState(DiagramScene& scene, const State& state) {
  if (scene.state == state) return;
  scene.earlierState = scene.state;
  scene.state = state;
}

}  // namespace mirelt
