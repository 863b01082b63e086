#include "equations/region2_coefficients.h"
#include "regions/regions.h"
#include "regions/steam_equation.h"

namespace mirelt {
namespace {

constexpr Extended kReducingTemperature = 540.0L;
constexpr Extended kResidualTauShift = 0.5L;

template <SteamPass kPass>
SteamSums Region2Sums(Extended p, Extended tau) {
  return SumSteam<kRegion2Set, kRegion2IdealTerms, kPass>(p, tau, tau - kResidualTauShift);
}

}  // namespace

PhaseProperties Region2At(Extended p, Extended T) {
  const Extended tau = kReducingTemperature / T;
  return SteamProperties(p, T, tau, Region2Sums<SteamPass::kAll>(p, tau));
}

Caloric Region2Caloric(Extended p, Extended T) {
  const Extended tau = kReducingTemperature / T;
  return SteamCaloric(T, tau, Region2Sums<SteamPass::kCaloric>(p, tau));
}

}  // namespace mirelt
