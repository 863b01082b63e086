#include "equations/root_approach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "equations/pressure_bisection.h"

namespace mirelt {
namespace {

// First guesses: f at pressures evenly spaced in ln p over the bisection interval, 1 MPa
// among them, built once per function. They only start the search; every point that
// decides anything is evaluated again for the target at hand.
constexpr int kGuessesBelowStart = 48;
constexpr int kGuessesAboveStart = 24;
constexpr int kGuesses = kGuessesBelowStart + kGuessesAboveStart + 1;
using GuessTable = std::array<std::pair<double, double>, kGuesses>;  // ln p, f(p)

const GuessTable& GuessesFor(SaturationFunction f) {
  static std::map<SaturationFunction, GuessTable> tables;
  auto [entry, added] = tables.try_emplace(f);
  if (added) {
    const double first = std::log(kBisectionLowerEnd);
    const double last = std::log(kBisectionUpperEnd);
    for (int i = 0; i < kGuesses; ++i) {
      const int above = i - kGuessesBelowStart;  // ln 1 = 0 at the start
      const double u =
          above <= 0 ? first * -above / kGuessesBelowStart : last * above / kGuessesAboveStart;
      entry->second[i] = {u, f(std::exp(u))};
    }
  }
  return entry->second;
}

constexpr int kSecantSteps = 8;
// How far beyond the estimated root the two last points go, in units of the distance at
// which a side is certain; widened when the slope was misjudged.
constexpr double kFirstReach = 1.25;
// The secant steps stop once the value lies this many certain distances from the target.
constexpr double kCloseEnough = 4;
constexpr double kOffSafety = 4;
constexpr double kWidening = 16;
constexpr int kReaches = 3;

double PressureIn(const MonotonePiece& piece, double u) {
  return std::clamp(std::exp(u), piece.from, piece.to);
}

// Secant steps in u = ln p from two guesses on either side of the target, until the value
// lies within a few certain distances of it; then one point on each side of the estimate.
void ApproachIn(KnownSigns& known, std::size_t index, double u0, double e0, double u1, double e1) {
  const MonotonePiece& piece = known.Pieces()[index];
  const double certain = static_cast<double>(known.CertainDistance());
  for (int step = 0; step < kSecantSteps && e1 != e0; ++step) {
    const double u = u1 - e1 * (u1 - u0) / (e1 - e0);
    const double e = known.Evaluate(PressureIn(piece, u)) - known.Target();
    if (!std::isfinite(u) || !std::isfinite(e)) return;
    u0 = u1;
    e0 = e1;
    u1 = u;
    e1 = e;
    if (std::fabs(e) < kCloseEnough * certain) break;
  }
  const double slope = (e1 - e0) / (u1 - u0);
  if (!std::isfinite(slope) || slope == 0) return;
  const double root = u1 - e1 / slope;
  // Secant steps converge faster than linearly: the estimate is off by much less than the
  // last point, by about |e1| · |e1 / e0|.
  const double off = std::fabs(e1) * std::min(1.0, std::fabs(e1 / e0));
  double reach = std::max(kFirstReach * certain, kOffSafety * off) / std::fabs(slope);
  for (int attempt = 0; attempt < kReaches; ++attempt, reach *= kWidening) {
    const double left = PressureIn(piece, root - reach);
    const double right = PressureIn(piece, root + reach);
    known.Evaluate(left);
    known.Evaluate(right);
    const int leftSide = known.CertainSide(left);
    if (leftSide != 0 && known.CertainSide(right) == -leftSide) return;
  }
}

}  // namespace

void ApproachRoot(KnownSigns& known, SaturationFunction f, bool increasing) {
  const GuessTable& guesses = GuessesFor(f);
  // The bisection's first midpoint, 1 MPa, decides the half of the interval it searches.
  const double first = guesses[kGuessesBelowStart].second - known.Target();
  const double from = (increasing ? first < 0 : first > 0) ? kBisectionStart : kBisectionLowerEnd;
  const double to = (increasing ? first > 0 : first < 0) ? kBisectionStart : kBisectionUpperEnd;
  for (std::size_t index = 0; index < known.Pieces().size(); ++index) {
    const MonotonePiece& piece = known.Pieces()[index];
    const double start = std::max(piece.from, from);
    const double end = std::min(piece.to, to);
    if (start > end) continue;
    bool crossed = false;
    bool above = false;  // where the guesses of the piece lie, when it is not crossed
    for (int i = 0; i + 1 < kGuesses && !crossed; ++i) {
      const auto [ua, fa] = guesses[i];
      const auto [ub, fb] = guesses[i + 1];
      if (std::exp(ua) < start || std::exp(ub) > end) continue;
      const double ea = fa - known.Target();
      const double eb = fb - known.Target();
      above = ea > 0;
      crossed = (ea < 0) != (eb < 0);
      if (crossed) ApproachIn(known, index, ua, ea, ub, eb);
    }
    // Not reached here: the end nearest to the target may make the whole part certain.
    if (!crossed) known.Evaluate(above == piece.rising ? start : end);
  }
}

}  // namespace mirelt
