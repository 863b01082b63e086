#pragma once

// The one double sum of every backward equation, Σ n·A^I·B^J over a constexpr table in record
// order, with the exponents known at compile time.

#include <array>
#include <cstddef>

#include "equations/extended.h"
#include "equations/term_sums.h"

namespace mirelt {

template <const auto& kTable>
inline Extended SumTerms(Extended a, Extended b) {
  return FoldTerms<kTable.size()>([&]<std::size_t i>() {
    constexpr TermRecord c = kTable[i];
    return (Power<c.I>(a) * c.n) * Power<c.J>(b);
  });
}

}  // namespace mirelt
