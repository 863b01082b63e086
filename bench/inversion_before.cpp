// The fast inversion as it stood before its replay was made cheaper: the benchmark times it
// beside today's in the same run. A frozen copy, linked only into the benchmark.

#include "inversion_before.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "equations/pressure_bisection.h"

namespace mirelt::before {
namespace {

struct MonotonePiece {
  double from;
  double to;
  bool rising;
};

class KnownSigns {
 public:
  KnownSigns(SaturationFunction f, std::vector<MonotonePiece> pieces, double target);

  // f(x), evaluated once per x.
  double Evaluate(double x);
  // +1 when f(x) lies certainly above the target by more than the bisection's tolerance,
  // −1 when certainly below, 0 when only an evaluation can tell.
  int CertainSide(double x) const;

  SaturationFunction Function() const { return f_; }
  const std::vector<MonotonePiece>& Pieces() const { return pieces_; }
  double Target() const { return target_; }
  // The distance from the target beyond which a value's side is certain wherever f is
  // monotone: the tolerance, plus a margin for the last-bit noise of f.
  Extended CertainDistance() const { return certainDistance_; }

 private:
  struct Edges {
    std::optional<double> above;  // from here away from the target, f lies above it
    std::optional<double> below;
  };
  void Learn(double x, double fx);

  SaturationFunction f_;
  std::vector<MonotonePiece> pieces_;
  std::vector<Edges> edges_;
  double target_;
  Extended certainDistance_;
  std::vector<std::pair<double, double>> evaluated_;
};

constexpr double kLo = kBisectionLowerEnd;
constexpr double kHi = kBisectionUpperEnd;

// The computed functions are monotone up to a few units in the last place (at most 5 were
// seen, near 22.5 MPa); 32 units of the target, and 1e-12 more, cover that.
constexpr int kNoiseUnits = 32;
constexpr Extended kNoiseFloor = 1e-12L;

bool Inside(const MonotonePiece& piece, double x) { return x >= piece.from && x <= piece.to; }

std::vector<MonotonePiece> MonotonePiecesOf(SaturationFunction f) {
  if (f == EnthalpyBW || f == EntropyBW) return {{kLo, kHi, true}};
  if (f == LatentHeat || f == EntropySS || f == SpecificVolumeSS) return {{kLo, kHi, false}};
  // The maximum lies near 3.08 MPa.
  if (f == EnthalpySS) return {{kLo, 2.5, true}, {3.8, kHi, false}};
  // The minimum lies at 0.000813 MPa (4 °C); at both ends of the gap f lies 4e-10 above it.
  if (f == SpecificVolumeBW) return {{kLo, 0.0008, false}, {0.000825, kHi, true}};
  return {};
}

KnownSigns::KnownSigns(SaturationFunction f, std::vector<MonotonePiece> pieces, double target)
    : f_(f),
      pieces_(std::move(pieces)),
      edges_(pieces_.size()),
      target_(target),
      certainDistance_(kBisectionTolerance + kNoiseFloor +
                       kNoiseUnits * static_cast<Extended>(
                                         std::nextafter(std::fabs(target),
                                                        std::numeric_limits<double>::infinity()) -
                                         std::fabs(target))) {}

double KnownSigns::Evaluate(double x) {
  for (const auto& [at, fx] : evaluated_) {
    if (at == x) return fx;
  }
  const double fx = f_(x);
  evaluated_.emplace_back(x, fx);
  Learn(x, fx);
  return fx;
}

void KnownSigns::Learn(double x, double fx) {
  const Extended e = static_cast<Extended>(fx) - target_;
  if (!(std::fabs(e) >= certainDistance_)) return;  // also NaN
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (!Inside(pieces_[i], x)) continue;
    // Each edge moves towards the target: for a rising piece the points above it lie to
    // the right of `above` and those below to the left of `below`.
    const bool above = e > 0;
    const bool rightward = pieces_[i].rising == above;
    std::optional<double>& edge = above ? edges_[i].above : edges_[i].below;
    if (!edge || (rightward ? x < *edge : x > *edge)) edge = x;
  }
}

int KnownSigns::CertainSide(double x) const {
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (!Inside(pieces_[i], x)) continue;
    const bool rising = pieces_[i].rising;
    const Edges& edges = edges_[i];
    if (edges.above && (rising ? x >= *edges.above : x <= *edges.above)) return 1;
    if (edges.below && (rising ? x <= *edges.below : x >= *edges.below)) return -1;
  }
  return 0;
}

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
      const double p = GuessPressure(i, u);
      entry->second[i] = {u, p, f(p)};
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
    const double x = PressureIn(piece, u1 - e1 * (u1 - u0) / (e1 - e0));
    if (!std::isfinite(x)) return;
    // Held at the end where the last point lies: the two points give the better slope.
    if (x == PressureIn(piece, u1)) break;
    const double u = std::log(x);  // where the point lies, also when held at an end
    const double e = known.Evaluate(x) - known.Target();
    if (!std::isfinite(e)) return;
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
bool ApproachInPart(KnownSigns& known, std::size_t index, std::span<const Guess> inside,
                    double start, double end) {
  if (inside.empty()) return false;
  for (std::size_t i = 0; i + 1 < inside.size(); ++i) {
    const double ea = inside[i].f - known.Target();
    const double eb = inside[i + 1].f - known.Target();
    if (Crossed(ea, eb)) {
      ApproachIn(known, index, inside[i].u, ea, inside[i + 1].u, eb);
      return true;
    }
  }
  const auto [atEnd, nearest] = NearestEnd(known, index, inside, start, end);
  const double e = known.Evaluate(atEnd) - known.Target();
  const double eNearest = nearest.f - known.Target();
  // An end within the certain distance of the target leaves the part uncertain: the root
  // lies at that end, and the points beside it make the rest certain.
  const bool atRoot = std::fabs(e) < known.CertainDistance();
  if (atEnd == nearest.p || !(Crossed(e, eNearest) || atRoot)) return false;
  ApproachIn(known, index, std::log(atEnd), e, nearest.u, eNearest);
  return true;
}

void ApproachRoot(KnownSigns& known, bool increasing) {
  const GuessTable& guesses = GuessesFor(known.Function());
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
          ApproachInPart(known, index, GuessesIn(guesses, start, end), start, end) || approached;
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

std::optional<double> SolvePressureWith(KnownSigns& known, bool increasing) {
  ApproachRoot(known, increasing);
  const double target = known.Target();
  BisectionState state;
  for (int steps = 1;; ++steps) {
    // Only its sign matters where it is certain: it lies beyond the tolerance there.
    double d = known.CertainSide(state.x);
    if (d == 0) {
      d = static_cast<double>(static_cast<Extended>(known.Evaluate(state.x)) - target);
      if (!increasing) d = -d;
      if (std::fabs(d) < kBisectionTolerance) return state.x;
    } else if (!increasing) {
      d = -d;
    }
    if (!state.Advance(d, steps)) return std::nullopt;
  }
}

}  // namespace

// Any other function than the seven is bisected plainly.
std::optional<double> SolvePressure(bool increasing, SaturationFunction f, double target) {
  auto pieces = MonotonePiecesOf(f);
  if (pieces.empty()) return SolvePressureByBisection(increasing, f, target);
  KnownSigns known(f, std::move(pieces), target);
  return SolvePressureWith(known, increasing);
}

}  // namespace mirelt::before
