#pragma once

// Sums of IF97 terms n·A^I·B^J with the exponents known at compile time: each power is the
// chain of products IntPower performs for that exponent, written out, and each sum a fold
// over the records in record order. Inlined in one function, equal squares and reciprocals
// of neighbouring terms are computed once. Same products in the same order as IntPower:
// the same bits. Reentrant: nothing but the arguments is read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "equations/extended.h"

namespace mirelt {

// One term of a backward or basic equation: the exponents of its two bases and its
// coefficient.
struct TermRecord {
  std::int32_t I;
  std::int32_t J;
  double n;
};

namespace term_sums_detail {

// r · s^m by IntPower's loop, lowest bit first; `started` is false while r is still 1, so
// the first product is s itself.
template <std::uint32_t M, bool Started>
inline Extended PowerChain(Extended r, Extended s) {
  if constexpr (M == 0) {
    return r;
  } else {
    Extended next = r;
    if constexpr ((M & 1u) != 0) next = Started ? r * s : s;
    if constexpr ((M >> 1) == 0) {
      return next;
    } else {
      return PowerChain < (M >> 1), Started || (M & 1u) != 0 > (next, s * s);
    }
  }
}

}  // namespace term_sums_detail

// x^K, bit for bit as IntPower(x, K): x^0 is exactly 1, a negative exponent one reciprocal
// of the positive power.
template <std::int32_t K>
inline Extended Power(Extended x) {
  if constexpr (K == 0) {
    return 1;
  } else {
    constexpr std::uint32_t m =
        K < 0 ? -static_cast<std::uint32_t>(K) : static_cast<std::uint32_t>(K);
    const Extended r = term_sums_detail::PowerChain<m, false>(1, x);
    if constexpr (K < 0) {
      return 1 / r;
    } else {
      return r;
    }
  }
}

// The running sum, in extended precision, of term.template operator()<i>() for i = 0 … N−1,
// in that order: term is a generic lambda `[&]<std::size_t i>() { … }` that reads record i
// of its own constexpr table, so the exponents are constants.
template <std::size_t N, typename Term>
inline Extended FoldTerms(Term term) {
  return [&]<std::size_t... i>(std::index_sequence<i...>) {
    Extended sum = 0;
    ((sum = sum + term.template operator()<i>()), ...);
    return sum;
  }
  (std::make_index_sequence<N>{});
}

// Calls visit.template operator()<i>() for i = 0 … N−1 in order: for several running sums
// kept side by side in one pass, each receiving exactly the additions it would alone.
template <std::size_t N, typename Visit>
inline void ForEachTerm(Visit visit) {
  [&]<std::size_t... i>(std::index_sequence<i...>) { (visit.template operator()<i>(), ...); }
  (std::make_index_sequence<N>{});
}

}  // namespace mirelt
