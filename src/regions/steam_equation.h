#pragma once

// The Gibbs equation shared by regions 2 and 5: γ = γ° + γʳ with γ° = ln π + Σ n° τ^J° and
// γʳ = Σ n π^I c^J (c = τ − 0.5 in region 2, τ itself in region 5), summed in one pass with
// each term written as the saturation-line code of region 2 writes it, so the same state
// gives the same bits. Internal to the regions library.

#include <cmath>
#include <cstddef>

#include "equations/extended.h"
#include "equations/term_sums.h"
#include "regions/regions.h"

namespace mirelt {

struct SteamSums {
  Extended ideal = 0;  // γ°
  Extended idealTau = 0;
  Extended idealTauTau = 0;
  Extended residual = 0;  // γʳ
  Extended residualPi = 0;
  Extended residualTau = 0;
  Extended residualPiPi = 0;
  Extended residualTauTau = 0;
  Extended residualPiTau = 0;
};

// What a pass sums: all nine, or only γ, γτ and γττ of both parts.
enum class SteamPass { kAll, kCaloric };

// kTable holds the kIdealTerms records of γ° (I = 0) first, then those of γʳ.
template <const auto& kTable, std::size_t kIdealTerms, SteamPass kPass>
SteamSums SumSteam(Extended pi, Extended tau, Extended c) {
  constexpr bool kAll = kPass == SteamPass::kAll;
  SteamSums s;
  ForEachTerm<kIdealTerms>([&]<std::size_t i>() {
    constexpr TermRecord r = kTable[i];
    s.ideal = s.ideal + Power<r.J>(tau) * r.n;
    s.idealTau = s.idealTau + Power<r.J - 1>(tau) * (static_cast<Extended>(r.J) * r.n);
    s.idealTauTau =
        s.idealTauTau + Power<r.J - 2>(tau) * (static_cast<Extended>(r.J * (r.J - 1)) * r.n);
  });
  s.ideal = s.ideal + std::log(pi);
  ForEachTerm<kTable.size() - kIdealTerms>([&]<std::size_t k>() {
    constexpr TermRecord r = kTable[kIdealTerms + k];
    const Extended common = Power<r.I>(pi) * r.n;
    const Extended piI2 = Power<r.I - 2>(pi);
    const Extended cJ2 = Power<r.J - 2>(c);
    const Extended piI1 = piI2 * pi;
    s.residual = s.residual + common * Power<r.J>(c);
    s.residualTau = s.residualTau + (common * r.J) * Power<r.J - 1>(c);
    s.residualTauTau = s.residualTauTau + ((piI1 * pi * r.n) * (r.J * (r.J - 1))) * cJ2;
    if constexpr (kAll) {
      const Extended cJ1 = cJ2 * c;
      s.residualPi =
          s.residualPi + (Power<r.I - 1>(pi) * (static_cast<Extended>(r.I) * r.n)) * Power<r.J>(c);
      s.residualPiPi =
          s.residualPiPi + (piI2 * (static_cast<Extended>(r.I * (r.I - 1)) * r.n)) * (cJ1 * c);
      s.residualPiTau = s.residualPiTau + ((piI1 * (static_cast<Extended>(r.I) * r.n)) * r.J) * cJ1;
    }
  });
  return s;
}

// IF97 Tables 12 and 39, with π = p / 1 MPa.
PhaseProperties SteamProperties(Extended p, Extended T, Extended tau, const SteamSums& sums);
Caloric SteamCaloric(Extended T, Extended tau, const SteamSums& sums);

}  // namespace mirelt
