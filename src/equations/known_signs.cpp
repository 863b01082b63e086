#include "equations/known_signs.h"

#include <cmath>
#include <limits>

#include "equations/pressure_bisection.h"

namespace mirelt {
namespace {

constexpr double kLo = kBisectionLowerEnd;
constexpr double kHi = kBisectionUpperEnd;

// The computed functions are monotone up to a few units in the last place (at most 5 were
// seen, near 22.5 MPa); 32 units of the target, and 1e-12 more, cover that.
constexpr int kNoiseUnits = 32;
constexpr Extended kNoiseFloor = 1e-12L;

bool Inside(const MonotonePiece& piece, double x) { return x >= piece.from && x <= piece.to; }

}  // namespace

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

bool KnownSigns::Bracketed(std::size_t index) const {
  return edges_[index].above && edges_[index].below;
}

}  // namespace mirelt
