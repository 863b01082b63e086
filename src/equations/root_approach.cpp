#include "equations/root_approach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "equations/pressure_bisection.h"

namespace mirelt {
namespace {

// First guesses: f at pressures evenly spaced in ln p over the bisection interval, 1 MPa
// among them, built once per function. They only start the search; every point that
// decides anything is evaluated again for the target at hand.
constexpr int kGuessesBelowStart = 48;
constexpr int kGuessesAboveStart = 24;
constexpr int kGuesses = kGuessesBelowStart + kGuessesAboveStart + 1;

struct Guess {
  double u;  // ln p
  double p;  // the pressure itself: exp(ln p) may miss the interval's ends by an ulp
  double f;
};
using GuessTable = std::array<Guess, kGuesses>;

double GuessPressure(int i, double u) {
  if (i == 0) return kBisectionLowerEnd;
  if (i == kGuesses - 1) return kBisectionUpperEnd;
  return std::exp(u);
}

GuessTable GuessesOf(SaturationFunction f) {
  const double first = std::log(kBisectionLowerEnd);
  const double last = std::log(kBisectionUpperEnd);
  GuessTable guesses;
  for (int i = 0; i < kGuesses; ++i) {
    const int above = i - kGuessesBelowStart;  // ln 1 = 0 at the start
    const double u =
        above <= 0 ? first * -above / kGuessesBelowStart : last * above / kGuessesAboveStart;
    const double p = GuessPressure(i, u);
    guesses[i] = {u, p, f(p)};
  }
  return guesses;
}

// One table per function, built on first use (safely when threads race for it).
template <SaturationFunction F>
const GuessTable& GuessesFor() {
  static const GuessTable guesses = GuessesOf(F);
  return guesses;
}

// The seven functions' tables are kept; any other function's is built into `uncached`.
const GuessTable& GuessesFor(SaturationFunction f, GuessTable& uncached) {
  if (f == EnthalpyBW) return GuessesFor<EnthalpyBW>();
  if (f == EnthalpySS) return GuessesFor<EnthalpySS>();
  if (f == LatentHeat) return GuessesFor<LatentHeat>();
  if (f == EntropyBW) return GuessesFor<EntropyBW>();
  if (f == EntropySS) return GuessesFor<EntropySS>();
  if (f == SpecificVolumeBW) return GuessesFor<SpecificVolumeBW>();
  if (f == SpecificVolumeSS) return GuessesFor<SpecificVolumeSS>();
  uncached = GuessesOf(f);
  return uncached;
}

constexpr int kSecantSteps = 8;
// How far beyond the estimated root the two last points go, in units of the distance at
// which a side is certain; widened when the slope was misjudged.
constexpr double kFirstReach = 1.25;
// The secant steps stop once the value lies this many certain distances from the target.
constexpr double kCloseEnough = 4;
constexpr double kOffSafety = 8;
constexpr double kWidening = 16;
constexpr int kReaches = 3;

// Secant steps converge faster than linearly, each value about K · e1 · e0 for the two
// before it: the estimate from e0 and e1 is off by about e1² / eBefore, the value before e0.
double EstimateOff(double eBefore, double e1) {
  return std::fabs(e1) * std::min(1.0, std::fabs(e1 / eBefore));
}

double PressureIn(const MonotonePiece& piece, double u) {
  return std::clamp(std::exp(u), piece.from, piece.to);
}

// Where the bisection would stop if f − target were slope · (ln p − root) throughout; 0 when
// it would not stop.
double PredictedStop(bool increasing, double root, double slope) {
  const double atRoot = std::exp(root);
  // Pressures this close to the root lie within the tolerance on that line.
  const double within = static_cast<double>(kBisectionTolerance) * atRoot / std::fabs(slope);
  const bool aboveFromRoot = (slope > 0) == increasing;
  BisectionState state;
  for (int steps = 1;; ++steps) {
    const double d = state.x - atRoot;
    if (std::fabs(d) < within) return state.x;
    if (!state.Advance<ReplayMidpoint>(aboveFromRoot ? d : -d, steps)) return 0;
  }
}

// Secant steps in u = ln p from two guesses on either side of the target (the first to
// `firstEstimate` when there is one), until the value lies within a few certain distances of
// it; then one point on each side of the estimate.
void ApproachIn(KnownSigns& known, bool increasing, std::size_t index, double u0, double e0,
                double u1, double e1, double firstEstimate = NAN) {
  const MonotonePiece& piece = known.Pieces()[index];
  const double certain = static_cast<double>(known.CertainDistance());
  double eBefore = e0;
  for (int step = 0; step < kSecantSteps && e1 != e0; ++step) {
    const bool fromParabola = step == 0 && std::isfinite(firstEstimate);
    const double estimate = fromParabola ? firstEstimate : u1 - e1 * (u1 - u0) / (e1 - e0);
    double x = PressureIn(piece, estimate);
    if (!std::isfinite(x)) return;
    // Once the estimate is about as close as the bisection's tolerance, the next point is
    // where the bisection would stop: where the estimate is right, that point is evaluated
    // only once, and it steps as close to the root as the estimate would.
    if (step > 0 && EstimateOff(eBefore, e1) < kBisectionTolerance) {
      const double stop = PredictedStop(increasing, estimate, (e1 - e0) / (u1 - u0));
      if (piece.Contains(stop)) x = stop;
    }
    // Held at the end where the last point lies: the two points give the better slope.
    if (x == PressureIn(piece, u1)) break;
    const double u = std::log(x);  // where the point lies, also when held at an end
    const double e = known.Evaluate(x) - known.Target();
    if (!std::isfinite(e)) return;
    u0 = u1;
    // The secant's rate does not follow from a parabola's step: assume no gain from it.
    eBefore = fromParabola ? e : e0;
    e0 = e1;
    u1 = u;
    e1 = e;
    // Close enough, or the next estimate already close enough for the first reach; after the
    // parabola's step the slope to the guess before is not the slope at the root.
    if (!fromParabola && (std::fabs(e) < kCloseEnough * certain ||
                          kOffSafety * EstimateOff(eBefore, e1) <= kFirstReach * certain)) {
      break;
    }
  }
  const double slope = (e1 - e0) / (u1 - u0);
  if (!std::isfinite(slope) || slope == 0) return;
  const double root = u1 - e1 / slope;
  double reach =
      std::max(kFirstReach * certain, kOffSafety * EstimateOff(eBefore, e1)) / std::fabs(slope);
  for (int attempt = 0; attempt < kReaches; ++attempt, reach *= kWidening) {
    const double left = PressureIn(piece, root - reach);
    const double right = PressureIn(piece, root + reach);
    known.Evaluate(left);
    known.Evaluate(right);
    const int leftSide = known.CertainSide(left);
    const int rightSide = known.CertainSide(right);
    if (leftSide != 0 && rightSide == -leftSide) return;
    // A side held at the piece's end stays where it is however far the reach: the root lies
    // at that end, and wider reaches would only cost evaluations.
    const bool leftHeld = leftSide == 0 && left == piece.from;
    const bool rightHeld = rightSide == 0 && right == piece.to;
    if ((leftHeld && rightSide != 0) || (rightHeld && leftSide != 0)) return;
  }
}

// Whether the target lies between two values' points, or at one of them.
bool Crossed(double ea, double eb) { return ea == 0 || eb == 0 || (ea < 0) != (eb < 0); }

// The first i at which the target lies between guesses i and i + 1, or at one of them. f is
// monotone over the guesses inside a piece: found by halving.
std::optional<std::size_t> CrossingIn(const KnownSigns& known, std::span<const Guess> inside) {
  if (inside.size() < 2) return std::nullopt;
  const double first = inside.front().f - known.Target();
  if (first == 0) return 0;
  const auto beyond = std::ranges::partition_point(inside.subspan(1), [&](const Guess& guess) {
    return !Crossed(first, guess.f - known.Target());
  });
  if (beyond == inside.end()) return std::nullopt;
  return static_cast<std::size_t>(beyond - inside.begin()) - 1;
}

// Where the parabola through guesses i, i + 1 and a neighbour meets the target between the
// first two; NaN without a neighbour or such a point. Closer than the secant where f bends,
// as near the volume of water's minimum.
double ParabolaRoot(const KnownSigns& known, std::span<const Guess> inside, std::size_t i) {
  const std::size_t k = i > 0 ? i - 1 : i + 2;
  if (k >= inside.size()) return NAN;
  const Guess& a = inside[i];
  const Guess& b = inside[i + 1];
  const Guess& c = inside[k];
  const double ea = a.f - known.Target();
  const double h = b.u - a.u;
  const double slope = (b.f - a.f) / h;
  const double bend = ((c.f - a.f) / (c.u - a.u) - slope) / (c.u - b.u);
  // ea + linear · t + bend · t² = 0 for t = u − a.u in [0, h].
  const double linear = slope - bend * h;
  const double root = std::sqrt(linear * linear - 4 * bend * ea);
  const double q = -0.5 * (linear + std::copysign(root, linear));
  for (const double t : {ea / q, q / bend}) {
    if (t >= 0 && t <= h) return a.u + t;
  }
  return NAN;
}

// The guesses inside [start, end], in order of pressure.
std::span<const Guess> GuessesIn(const GuessTable& guesses, double start, double end) {
  const auto first = std::ranges::lower_bound(guesses, start, {}, &Guess::p);
  const auto last = std::ranges::upper_bound(guesses, end, {}, &Guess::p);
  return {first, last};
}

// A part [start, end] of a piece whose guesses all lie on one side of the target: the end
// beyond the guess nearest to the target, and that guess.
std::pair<double, const Guess&> NearestEnd(const KnownSigns& known, std::size_t index,
                                           std::span<const Guess> inside, double start,
                                           double end) {
  const bool towardStart = (inside.front().f > known.Target()) == known.Pieces()[index].rising;
  return {towardStart ? start : end, towardStart ? inside.front() : inside.back()};
}

// A part [start, end] of a piece where the bisection converges (f runs the way it is told):
// secant steps from the two guesses inside that lie on either side of the target, or from
// the guess nearest to the target and the end beyond it when the target lies between them or
// at that end. Otherwise that end may make the whole part certain. Tells whether the steps
// were taken; without any guess inside, the bisection alone decides there.
bool ApproachInPart(KnownSigns& known, bool increasing, std::size_t index,
                    std::span<const Guess> inside, double start, double end) {
  if (inside.empty()) return false;
  if (const auto i = CrossingIn(known, inside)) {
    ApproachIn(known, increasing, index, inside[*i].u, inside[*i].f - known.Target(),
               inside[*i + 1].u, inside[*i + 1].f - known.Target(),
               ParabolaRoot(known, inside, *i));
    return true;
  }
  const auto [atEnd, nearest] = NearestEnd(known, index, inside, start, end);
  const double e = known.Evaluate(atEnd) - known.Target();
  const double eNearest = nearest.f - known.Target();
  // An end within the certain distance of the target leaves the part uncertain: the root
  // lies at that end, and the points beside it make the rest certain.
  const bool atRoot = std::fabs(e) < known.CertainDistance();
  if (atEnd == nearest.p || !(Crossed(e, eNearest) || atRoot)) return false;
  ApproachIn(known, increasing, index, std::log(atEnd), e, nearest.u, eNearest);
  return true;
}

}  // namespace

void ApproachRoot(KnownSigns& known, bool increasing) {
  GuessTable uncached;
  const GuessTable& guesses = GuessesFor(known.Function(), uncached);
  // The bisection's first midpoint, 1 MPa, decides the half of the interval it searches.
  const double first = guesses[kGuessesBelowStart].f - known.Target();
  const double from = (increasing ? first < 0 : first > 0) ? kBisectionStart : kBisectionLowerEnd;
  const double to = (increasing ? first > 0 : first < 0) ? kBisectionStart : kBisectionUpperEnd;
  const auto partOf = [&](const MonotonePiece& piece) {
    return std::pair{std::max(piece.from, from), std::min(piece.to, to)};
  };
  bool approached = false;
  for (std::size_t index = 0; index < known.Pieces().size(); ++index) {
    const MonotonePiece& piece = known.Pieces()[index];
    const auto [start, end] = partOf(piece);
    if (piece.rising == increasing && start <= end) {
      approached =
          ApproachInPart(known, increasing, index, GuessesIn(guesses, start, end), start, end) ||
          approached;
    }
  }
  // The bisection strays into a piece where f runs the other way only when no root was
  // approached; there the end nearest to the target may make the whole part certain.
  if (approached) return;
  for (std::size_t index = 0; index < known.Pieces().size(); ++index) {
    const MonotonePiece& piece = known.Pieces()[index];
    const auto [start, end] = partOf(piece);
    const std::span<const Guess> inside = GuessesIn(guesses, start, end);
    if (piece.rising != increasing && start <= end && !inside.empty()) {
      known.Evaluate(NearestEnd(known, index, inside, start, end).first);
    }
  }
}

}  // namespace mirelt
