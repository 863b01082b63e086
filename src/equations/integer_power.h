#pragma once

#include <cstdint>

#include "equations/extended.h"

namespace mirelt {

// x^k by binary exponentiation, lowest bit first; x^0 is exactly 1, also for x = 0.
// Every intermediate stays in the registers: on x87, caching powers or squares in memory
// costs more than the multiplications it saves. The definition that Power<K> of
// term_sums.h follows for an exponent known at compile time, bit for bit.
inline Extended IntPower(Extended x, std::int32_t k) {
  if (k == 0) return 1;
  std::uint32_t m = k < 0 ? -static_cast<std::uint32_t>(k) : static_cast<std::uint32_t>(k);
  Extended r = 1;
  Extended s = x;
  for (;;) {
    if (m & 1u) r = r * s;
    m >>= 1;
    if (m == 0) break;
    s = s * s;
  }
  return k < 0 ? 1 / r : r;
}

}  // namespace mirelt
