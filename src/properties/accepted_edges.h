#pragma once

// The ends of a range check on typed values, found among the doubles themselves, so that a
// bound whose nearest double lies beyond it is told as the check sees it.

#include <cmath>
#include <limits>
#include <utility>

namespace mirelt {

// From `guess`, a few doubles from the end of the interval that `accepts` lets through: the
// last accepted double in the direction `outward`. A guess far off gives up after a bounded
// walk rather than hang.
template <typename Accepts>
double AcceptedEdge(const Accepts& accepts, double guess, double outward) {
  constexpr int kMaxSteps = 1000;
  const double inward = -outward;
  double x = guess;
  for (int i = 0; i < kMaxSteps && !accepts(x); ++i) x = std::nextafter(x, inward);
  for (int i = 0; i < kMaxSteps && accepts(std::nextafter(x, outward)); ++i) {
    x = std::nextafter(x, outward);
  }
  return x;
}

// The smallest and largest doubles `accepts` lets through, from guesses near them.
template <typename Accepts>
std::pair<double, double> AcceptedEdges(const Accepts& accepts, double lowGuess, double highGuess) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  return {AcceptedEdge(accepts, lowGuess, -kInfinity), AcceptedEdge(accepts, highGuess, kInfinity)};
}

}  // namespace mirelt
