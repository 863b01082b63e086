#pragma once

#include <gtest/gtest.h>

#include <cmath>

// Succeeds when `actual` agrees with `expected` to `digits` significant digits, that is,
// lies within half a unit of the last printed digit of `expected`.
inline ::testing::AssertionResult AgreesTo(int digits, long double expected, long double actual) {
  const long double unit =
      std::pow(10.0L, std::floor(std::log10(std::fabs(expected))) - digits + 1);
  if (std::isfinite(actual) && std::fabs(actual - expected) <= unit / 2) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << actual << " differs from " << expected << " at " << digits << " significant digits";
}
