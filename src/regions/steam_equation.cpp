#include "regions/steam_equation.h"

#include <cmath>

#include "regions/constants.h"

namespace mirelt {

PhaseProperties SteamProperties(Extended p, Extended T, Extended tau, const SteamSums& s) {
  const Extended pi = p;  // the reducing pressure is 1 MPa
  const Extended gammaTau = s.idealTau + s.residualTau;
  const Extended tauSquaredGammaTauTau = tau * tau * (s.idealTauTau + s.residualTauTau);
  const Extended piGammaRPi = pi * s.residualPi;
  const Extended x = 1 + piGammaRPi - tau * pi * s.residualPiTau;
  const Extended y = 1 - pi * pi * s.residualPiPi;
  PhaseProperties r;
  r.pressure = p;
  r.temperature = T;
  r.volume = (1 / pi + s.residualPi) * (kGasConstantVolume * T * pi) / p;
  r.density = 1 / r.volume;
  r.enthalpy = gammaTau * (kGasConstant * T * tau);
  r.entropy = (tau * gammaTau - (s.ideal + s.residual)) * kGasConstant;
  r.internalEnergy = (tau * gammaTau - 1 - piGammaRPi) * (kGasConstant * T);
  r.isobaricHeatCapacity = -tauSquaredGammaTauTau * kGasConstant;
  r.isochoricHeatCapacity = (-tauSquaredGammaTauTau - x * x / y) * kGasConstant;
  r.speedOfSound =
      std::sqrt(kGasConstantForSound * T * (1 + 2 * piGammaRPi + piGammaRPi * piGammaRPi) /
                (y + x * x / tauSquaredGammaTauTau));
  r.densityByPressure = r.density * y / (p * (1 + piGammaRPi));
  return r;
}

Caloric SteamCaloric(Extended T, Extended tau, const SteamSums& s) {
  const Extended gammaTau = s.idealTau + s.residualTau;
  return Caloric{gammaTau * (kGasConstant * T * tau),
                 (tau * gammaTau - (s.ideal + s.residual)) * kGasConstant,
                 -(tau * tau * (s.idealTauTau + s.residualTauTau)) * kGasConstant};
}

}  // namespace mirelt
