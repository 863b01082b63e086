#include "equations/root_approach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "equations/pressure_bisection.h"

namespace mirelt {
namespace {

// First guesses: f at pressures evenly spaced in ln p over the bisection interval, built
// once per function. They only start the search; every point that decides anything is
// evaluated again for the target at hand.
constexpr int kGuesses = 33;
using GuessTable = std::array<std::pair<double, double>, kGuesses>;  // ln p, f(p)

const GuessTable& GuessesFor(SaturationFunction f) {
  static std::map<SaturationFunction, GuessTable> tables;
  auto [entry, added] = tables.try_emplace(f);
  if (added) {
    const double first = std::log(kBisectionLowerEnd);
    const double last = std::log(kBisectionUpperEnd);
    for (int i = 0; i < kGuesses; ++i) {
      const double u = i + 1 == kGuesses ? last : first + (last - first) * i / (kGuesses - 1);
      entry->second[i] = {u, f(std::exp(u))};
    }
  }
  return entry->second;
}

constexpr int kSecantSteps = 4;
// How far beyond the estimated root the two last points go, in units of the distance at
// which a side is certain; widened when the slope was misjudged.
constexpr double kFirstReach = 4;
constexpr double kWidening = 16;
constexpr int kReaches = 3;

double PressureIn(const MonotonePiece& piece, double u) {
  return std::clamp(std::exp(u), piece.from, piece.to);
}

// Regula falsi in u = ln p between two guesses on either side of the target (Illinois:
// the end that stays twice in a row has its value halved).
void ApproachIn(KnownSigns& known, std::size_t index, double ua, double ea, double ub,
                double eb) {
  const MonotonePiece& piece = known.Pieces()[index];
  double u = ua;
  double slope = (eb - ea) / (ub - ua);
  int kept = 0;
  for (int step = 0; step < kSecantSteps && eb != ea; ++step) {
    u = ub - eb * (ub - ua) / (eb - ea);
    const double e = known.Evaluate(PressureIn(piece, u)) - known.Target();
    if (!std::isfinite(e)) return;
    slope = (eb - ea) / (ub - ua);
    if ((e < 0) == (ea < 0)) {
      ua = u;
      ea = e;
      if (++kept > 1) eb /= 2;
    } else {
      ub = u;
      eb = e;
      if (--kept < -1) ea /= 2;
    }
    kept = std::clamp(kept, -2, 2);
    if (std::fabs(e) < known.CertainDistance()) break;
  }
  if (!std::isfinite(slope) || slope == 0) return;
  double reach = kFirstReach * static_cast<double>(known.CertainDistance()) / std::fabs(slope);
  for (int attempt = 0; attempt < kReaches && !known.Bracketed(index); ++attempt, reach *= kWidening) {
    known.Evaluate(PressureIn(piece, u - reach));
    known.Evaluate(PressureIn(piece, u + reach));
  }
}

}  // namespace

void ApproachRoot(KnownSigns& known, SaturationFunction f) {
  const GuessTable& guesses = GuessesFor(f);
  for (std::size_t index = 0; index < known.Pieces().size(); ++index) {
    const MonotonePiece& piece = known.Pieces()[index];
    for (int i = 0; i + 1 < kGuesses; ++i) {
      const auto [ua, fa] = guesses[i];
      const auto [ub, fb] = guesses[i + 1];
      const double pa = std::exp(ua);
      const double pb = std::exp(ub);
      if (pa < piece.from || pb > piece.to) continue;
      const double ea = fa - known.Target();
      const double eb = fb - known.Target();
      if ((ea < 0) != (eb < 0)) {
        ApproachIn(known, index, ua, ea, ub, eb);
        break;
      }
    }
  }
}

}  // namespace mirelt
