#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "equations/known_signs.h"
#include "saturation_functions.h"

namespace mirelt {
namespace {

// The signs the fast inversion takes as certain rest on each piece being monotone, up to the
// noise its margin allows for (32 units in the last place). Points evenly in ln p over each
// piece, and densely at the ends of the pieces, where f turns between them.
TEST(MonotonePiecesTest, EachFunctionRunsOneWayOverEachPiece) {
  constexpr int kPoints = 4000;
  constexpr int kNoiseUnits = 32;
  for (const NamedFunction& function : kSaturationFunctions) {
    for (const MonotonePiece& piece : MonotonePiecesOf(function.f)) {
      std::vector<double> points;
      const double ratio = std::log(piece.to / piece.from);
      const double near = (piece.to - piece.from) / kPoints / 100;
      for (int i = 0; i <= kPoints; ++i) {
        points.insert(points.end(), {piece.from * std::exp(ratio * i / kPoints),
                                     piece.from + near * i, piece.to - near * i});
      }
      std::ranges::sort(points);
      int wrongSteps = 0;
      double previous = function.f(points.front());
      for (const double p : points) {
        const double value = function.f(p);
        const double noise = kNoiseUnits * (std::nextafter(previous, HUGE_VAL) - previous);
        wrongSteps += piece.rising ? value < previous - noise : value > previous + noise;
        previous = value;
      }
      EXPECT_EQ(wrongSteps, 0) << function.name << " on " << piece.from << " to " << piece.to;
    }
  }
}

}  // namespace
}  // namespace mirelt
