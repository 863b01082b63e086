#pragma once

#include <array>
#include <cstdint>

#include "equations/extended.h"

namespace mirelt {

// Integer powers of one base by binary exponentiation, lowest bit first:
// r = 1; for each set bit j of |k|, r = r * x^(2^j); k < 0 gives 1 / r.
// The squares x, x², x⁴, … are the same for every exponent, so they are formed once per
// base and shared by all the powers of a sum; each power is bit for bit the one the plain
// loop gives.
class IntegerPowers {
 public:
  static constexpr int kMaxExponent = 63;

  explicit IntegerPowers(Extended x) {
    squares_[0] = x;
    for (std::size_t j = 1; j < squares_.size(); ++j) squares_[j] = squares_[j - 1] * squares_[j - 1];
  }

  // x^k for |k| <= kMaxExponent; x^0 is exactly 1, also for x = 0.
  Extended operator()(std::int32_t k) const {
    std::uint32_t m = k < 0 ? -static_cast<std::uint32_t>(k) : static_cast<std::uint32_t>(k);
    Extended r = 1;
    for (std::size_t j = 0; m != 0; ++j, m >>= 1) {
      if (m & 1u) r = r * squares_[j];
    }
    return k < 0 ? 1 / r : r;
  }

 private:
  std::array<Extended, 6> squares_;  // x^(2^j) for j = 0..5: enough for |k| <= 63
};

}  // namespace mirelt
