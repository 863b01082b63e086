#pragma once

// Powers for sums whose terms are scaled rather than differentiated. Internal to the regions
// library.

#include <cstdint>

#include "equations/extended.h"
#include "equations/term_sums.h"

namespace mirelt {

// x^K with a negative K taken as a power of 1/x: one division serves every term.
template <std::int32_t K>
inline Extended PowerOf(Extended x, Extended reciprocal) {
  if constexpr (K < 0) {
    return Power<-K>(reciprocal);
  } else {
    return Power<K>(x);
  }
}

}  // namespace mirelt
