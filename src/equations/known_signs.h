#pragma once

// What the evaluations of a saturation-line function so far tell about the sign of
// f − target elsewhere, without evaluating it there. Internal to SolvePressure.

#include <array>
#include <cstddef>
#include <limits>
#include <span>

#include "equations/equations.h"

namespace mirelt {

// A part of the bisection interval on which f is monotone, ends included.
struct MonotonePiece {
  double from;
  double to;
  bool rising;

  bool Contains(double x) const { return x >= from && x <= to; }
};

// The seven functions' monotone pieces; where a function turns (the maximum of EnthalpySS,
// the minimum of SpecificVolumeBW) lies outside every piece. Empty for any other function.
std::span<const MonotonePiece> MonotonePiecesOf(SaturationFunction f);

class KnownSigns {
 public:
  KnownSigns(SaturationFunction f, std::span<const MonotonePiece> pieces, double target);

  // f(x), evaluated once per x.
  double Evaluate(double x);
  // +1 when f(x) lies certainly above the target by more than the bisection's tolerance,
  // −1 when certainly below, 0 when only an evaluation can tell. Inline: the bisection asks
  // it at every step.
  int CertainSide(double x) const {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      const MonotonePiece& piece = pieces_[i];
      if (!piece.Contains(x)) continue;
      const double along = piece.rising ? x : -x;
      if (along >= edges_[i].above) return 1;
      if (along <= edges_[i].below) return -1;
    }
    return 0;
  }

  SaturationFunction Function() const { return f_; }
  std::span<const MonotonePiece> Pieces() const { return pieces_; }
  double Target() const { return target_; }
  // The distance from the target beyond which a value's side is certain wherever f is
  // monotone: the tolerance, plus a margin for the last-bit noise of f.
  Extended CertainDistance() const { return certainDistance_; }
  // How many times f has been evaluated.
  std::size_t Evaluations() const { return evaluations_; }

 private:
  static constexpr std::size_t kMaxPieces = 2;
  // The approach evaluates at most 32 points (15 in each of two pieces, and ends), and the
  // bisection's midpoints never repeat: points beyond these are counted, not looked up again.
  static constexpr std::size_t kRemembered = 32;
  static constexpr double kNone = std::numeric_limits<double>::infinity();

  // Edges in the piece's direction of rise (x, or −x where f falls), so that one comparison
  // serves both: f lies certainly above the target from `above` up, below it from `below`
  // down. Infinite while nothing is known.
  struct Edges {
    double above = kNone;
    double below = -kNone;
  };
  void Learn(double x, double fx);

  SaturationFunction f_;
  std::span<const MonotonePiece> pieces_;
  std::array<Edges, kMaxPieces> edges_{};
  double target_;
  Extended certainDistance_;
  struct Point {
    double x;
    double fx;
  };
  std::array<Point, kRemembered> remembered_;  // only the first `evaluations_` are set
  std::size_t evaluations_ = 0;
};

}  // namespace mirelt
