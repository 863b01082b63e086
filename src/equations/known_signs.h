#pragma once

// What the evaluations of a saturation-line function so far tell about the sign of
// f − target elsewhere, without evaluating it there. Internal to SolvePressure.

#include <optional>
#include <vector>

#include "equations/equations.h"

namespace mirelt {

// A part of the bisection interval on which f is monotone, ends included.
struct MonotonePiece {
  double from;
  double to;
  bool rising;
};

// The seven functions' monotone pieces; where a function turns (the maximum of EnthalpySS,
// the minimum of SpecificVolumeBW) lies outside every piece. Empty for any other function.
std::vector<MonotonePiece> MonotonePiecesOf(SaturationFunction f);

class KnownSigns {
 public:
  KnownSigns(SaturationFunction f, std::vector<MonotonePiece> pieces, double target);

  // f(x), evaluated once per x.
  double Evaluate(double x);
  // +1 when f(x) lies certainly above the target by more than the bisection's tolerance,
  // −1 when certainly below, 0 when only an evaluation can tell.
  int CertainSide(double x) const;
  // Whether points certain on both sides of the target are known in piece `index`.
  bool Bracketed(std::size_t index) const;

  SaturationFunction Function() const { return f_; }
  const std::vector<MonotonePiece>& Pieces() const { return pieces_; }
  double Target() const { return target_; }
  // The distance from the target beyond which a value's side is certain wherever f is
  // monotone: the tolerance, plus a margin for the last-bit noise of f.
  Extended CertainDistance() const { return certainDistance_; }
  // How many times f has been evaluated.
  std::size_t Evaluations() const { return evaluated_.size(); }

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

}  // namespace mirelt
