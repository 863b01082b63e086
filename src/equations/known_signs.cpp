#include "equations/known_signs.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "equations/pressure_bisection.h"

namespace mirelt {
namespace {

constexpr double kLo = kBisectionLowerEnd;
constexpr double kHi = kBisectionUpperEnd;

// The computed functions are monotone up to a few units in the last place (at most 5 were
// seen, near 22.5 MPa); 32 units of the target cover that. Near zero the noise is that of
// the sums' terms rather than of the value: 1e-15 more, a thousand times their last bits.
constexpr int kNoiseUnits = 32;
constexpr Extended kNoiseFloor = 1e-15L;

constexpr MonotonePiece kRisingThroughout[] = {{kLo, kHi, true}};
constexpr MonotonePiece kFallingThroughout[] = {{kLo, kHi, false}};
// The maximum lies near 3.08 MPa.
constexpr MonotonePiece kEnthalpyOfSteam[] = {{kLo, 2.5, true}, {3.8, kHi, false}};
// The minimum lies at 0.000813 MPa (4 °C); at both ends of the gap f lies 4e-10 above it.
constexpr MonotonePiece kVolumeOfWater[] = {{kLo, 0.0008, false}, {0.000825, kHi, true}};

}  // namespace

std::span<const MonotonePiece> MonotonePiecesOf(SaturationFunction f) {
  if (f == EnthalpyBW || f == EntropyBW) return kRisingThroughout;
  if (f == LatentHeat || f == EntropySS || f == SpecificVolumeSS) return kFallingThroughout;
  if (f == EnthalpySS) return kEnthalpyOfSteam;
  if (f == SpecificVolumeBW) return kVolumeOfWater;
  return {};
}

KnownSigns::KnownSigns(SaturationFunction f, std::span<const MonotonePiece> pieces, double target)
    : f_(f),
      pieces_(pieces),
      target_(target),
      certainDistance_(kBisectionTolerance + kNoiseFloor +
                       kNoiseUnits * static_cast<Extended>(
                                         std::nextafter(std::fabs(target),
                                                        std::numeric_limits<double>::infinity()) -
                                         std::fabs(target))) {
  assert(pieces.size() <= kMaxPieces);
}

double KnownSigns::Evaluate(double x) {
  const std::size_t remembered = std::min(evaluations_, kRemembered);
  for (std::size_t i = 0; i < remembered; ++i) {
    if (remembered_[i].x == x) return remembered_[i].fx;
  }
  const double fx = f_(x);
  if (evaluations_ < kRemembered) remembered_[evaluations_] = {x, fx};
  ++evaluations_;
  Learn(x, fx);
  return fx;
}

void KnownSigns::Learn(double x, double fx) {
  const Extended e = static_cast<Extended>(fx) - target_;
  if (!(std::fabs(e) >= certainDistance_)) return;  // also NaN
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const MonotonePiece& piece = pieces_[i];
    if (!piece.Contains(x)) continue;
    // Each edge moves towards the target: up to the lowest point above it, down to the
    // highest point below it.
    const double along = piece.rising ? x : -x;
    if (e > 0) {
      edges_[i].above = std::min(edges_[i].above, along);
    } else {
      edges_[i].below = std::max(edges_[i].below, along);
    }
  }
}

}  // namespace mirelt
