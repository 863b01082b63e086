#include "diagram/state_isobar.h"

#include <cmath>

#include "diagram/saturation_states.h"
#include "diagram/shown_values.h"
#include "transport/transport.h"

namespace mirelt {
namespace {

double Step(double distance, double T) {
  if (distance < 30) return 1;
  return T < kHighestTemperatureOfRegion2 ? 5 : 25;
}

bool Finite(const DiagramPoint& point) {
  return std::isfinite(point.s) && std::isfinite(point.t) && std::isfinite(point.h);
}

}  // namespace

DiagramPoint PointOf(const State& state, int unitSystem) {
  return ShownPoint(state.entropy, state.temperature, state.enthalpy, unitSystem);
}

std::vector<double> IsobarTemperatures(double from, double to) {
  std::vector<double> temperatures;
  const double direction = to >= from ? 1 : -1;
  // A bound on the count keeps a NaN or an endless range from running on.
  for (double T = from; temperatures.size() < 4000;) {
    T += direction * Step(std::abs(T - from), T);
    if (!(direction * (to - T) > 0)) break;
    temperatures.push_back(T);
  }
  temperatures.push_back(to);
  return temperatures;
}

std::vector<DiagramPoint> IsobarTo(const State& state, int unitSystem) {
  const double p = state.pressure;
  std::vector<DiagramPoint> points;
  const auto add = [&](const DiagramPoint& point) {
    if (Finite(point)) points.push_back(point);
  };
  double from = kLowestTemperature;
  if (p < kCriticalPressure) {
    const SaturationEnds saturated = SaturatedAtPressure(p);
    const DiagramPoint water = ShownPoint(saturated.waterEntropy, saturated.temperature,
                                          saturated.waterEnthalpy, unitSystem);
    const DiagramPoint steam = ShownPoint(saturated.steamEntropy, saturated.temperature,
                                          saturated.steamEnthalpy, unitSystem);
    if (state.phase == Phase::kWetSteam) {
      add(water);
      add(steam);
      return points;
    }
    add(state.phase == Phase::kWater ? water : steam);
    from = saturated.temperature;
  } else {
    const auto lowest = StateFromPT(p, kLowestTemperature);
    if (const auto* start = std::get_if<State>(&lowest)) add(PointOf(*start, unitSystem));
  }
  for (const double T : IsobarTemperatures(from, state.temperature)) {
    const auto sample = StateFromPT(p, T);
    if (const auto* at = std::get_if<State>(&sample)) add(PointOf(*at, unitSystem));
  }
  return points;
}

}  // namespace mirelt
