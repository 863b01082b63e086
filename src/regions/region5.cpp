#include <array>

#include "equations/term_sums.h"
#include "regions/regions.h"
#include "regions/steam_equation.h"

namespace mirelt {
namespace {

constexpr std::size_t kRegion5IdealTerms = 6;

// IF97 Table 37 (I = 0, J°, n°), then Table 38 as revised in 2007 (I, J, n).
// clang-format off
constexpr std::array<TermRecord, 12> kRegion5Set{{
    {0, 0, -0.13179983674201e2},
    {0, 1, 0.68540841634434e1},
    {0, -3, -0.24805148933466e-1},
    {0, -2, 0.36901534980333},
    {0, -1, -0.31161318213925e1},
    {0, 2, -0.32961626538917},
    {1, 1, 0.15736404855259e-2},
    {1, 2, 0.90153761673944e-3},
    {1, 3, -0.50270077677648e-2},
    {2, 3, 0.22440037409485e-5},
    {2, 9, -0.41163275453471e-5},
    {3, 7, 0.37919454822955e-7},
}};
// clang-format on

constexpr Extended kReducingTemperature = 1000.0L;

// Unlike region 2's, the residual part takes τ itself.
template <SteamPass kPass>
SteamSums Region5Sums(Extended p, Extended tau) {
  return SumSteam<kRegion5Set, kRegion5IdealTerms, kPass>(p, tau, tau);
}

}  // namespace

PhaseProperties Region5At(Extended p, Extended T) {
  const Extended tau = kReducingTemperature / T;
  return SteamProperties(p, T, tau, Region5Sums<SteamPass::kAll>(p, tau));
}

Caloric Region5Caloric(Extended p, Extended T) {
  const Extended tau = kReducingTemperature / T;
  return SteamCaloric(T, tau, Region5Sums<SteamPass::kCaloric>(p, tau));
}

}  // namespace mirelt
