#pragma once

// The Gibbs equation shared by regions 2 and 5: γ = γ° + γʳ with γ° = ln π + Σ n° τ^J° and
// γʳ = Σ n π^I c^J (c = τ − 0.5 in region 2, τ itself in region 5). Internal to the regions
// library.

#include <cmath>
#include <cstddef>

#include "equations/extended.h"
#include "equations/term_sums.h"
#include "regions/powers.h"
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

// One pass; kTable holds the kIdealTerms records of γ° (I = 0) first, then those of γʳ.
// Every sum is of the terms t = n°·τ^J° or n·π^I·c^J times an integer, the derivative times
// its powers of π, τ and c (c·Σ n·J·π^I·c^(J−1) = Σ J·t, and so on): each term costs one
// product of powers, and the powers that the derivatives take off come off once, at the
// end.
template <const auto& kTable, std::size_t kIdealTerms, SteamPass kPass>
SteamSums SumSteam(Extended pi, Extended tau, Extended c) {
  constexpr bool kAll = kPass == SteamPass::kAll;
  const Extended inverseTau = 1 / tau;
  Extended ideal = 0, idealTau = 0, idealTauTau = 0;
  ForEachTerm<kIdealTerms>([&]<std::size_t i>() {
    constexpr TermRecord r = kTable[i];
    const Extended t = PowerOf<r.J>(tau, inverseTau) * r.n;
    ideal = ideal + t;
    if constexpr (r.J != 0) idealTau = idealTau + t * r.J;
    if constexpr (r.J * (r.J - 1) != 0) idealTauTau = idealTauTau + t * (r.J * (r.J - 1));
  });
  Extended residual = 0, tauSum = 0, tauTau = 0, piSum = 0, piPi = 0, piTau = 0;
  ForEachTerm<kTable.size() - kIdealTerms>([&]<std::size_t k>() {
    constexpr TermRecord r = kTable[kIdealTerms + k];
    static_assert(r.I > 0 && r.J >= 0);
    const Extended t = (Power<r.I>(pi) * r.n) * Power<r.J>(c);
    residual = residual + t;
    if constexpr (r.J != 0) tauSum = tauSum + t * r.J;
    if constexpr (r.J > 1) tauTau = tauTau + t * (r.J * (r.J - 1));
    if constexpr (kAll) {
      piSum = piSum + t * r.I;
      if constexpr (r.I > 1) piPi = piPi + t * (r.I * (r.I - 1));
      if constexpr (r.J != 0) piTau = piTau + t * (r.I * r.J);
    }
  });
  const Extended inverseC = 1 / c;
  SteamSums s;
  s.ideal = ideal + std::log(pi);
  s.idealTau = idealTau * inverseTau;
  s.idealTauTau = idealTauTau * (inverseTau * inverseTau);
  s.residual = residual;
  s.residualTau = tauSum * inverseC;
  s.residualTauTau = tauTau * (inverseC * inverseC);
  if constexpr (kAll) {
    s.residualPi = piSum / pi;
    s.residualPiPi = piPi / (pi * pi);
    s.residualPiTau = piTau * inverseC / pi;
  }
  return s;
}

// IF97 Tables 12 and 39, with π = p / 1 MPa.
PhaseProperties SteamProperties(Extended p, Extended T, Extended tau, const SteamSums& sums);
Caloric SteamCaloric(Extended T, Extended tau, const SteamSums& sums);

}  // namespace mirelt
