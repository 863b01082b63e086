#include "states/states.h"
#include "transport/transport.h"

namespace mirelt {
namespace {

constexpr double kHighestTemperatureOfCorrelations = 1173.15;  // K, R12-08 and R15-11
constexpr double kMilli = 1e-3;

}  // namespace

std::optional<Transport> TransportOf(const State& state) {
  if (state.phase == Phase::kWetSteam) return std::nullopt;
  const double T = state.temperature;
  const double rho = state.density;
  const double cp = state.isobaricHeatCapacity;
  Transport transport;
  transport.viscosity = Viscosity(T, rho);
  const ConductivityState conductivity{cp, state.isochoricHeatCapacity, state.densityByPressure,
                                       transport.viscosity};
  const double lambda = ThermalConductivity(T, rho, conductivity);  // mW/(m·K)
  transport.thermalConductivity = lambda * kMilli;
  // μPa·s over kg/m³ is mm²/s; mW/(m·K) over kg/m³ and kJ/(kg·K) is mm²/s too.
  transport.kinematicViscosity = transport.viscosity / rho;
  transport.thermalDiffusivity = lambda / (rho * cp);
  // μPa·s · kJ/(kg·K) / (mW/(m·K)) is dimensionless.
  transport.prandtl = transport.viscosity * cp / lambda;
  return transport;
}

bool TransportExtrapolated(const State& state) {
  return state.phase != Phase::kWetSteam && state.temperature > kHighestTemperatureOfCorrelations;
}

}  // namespace mirelt
