#include "backward/backward.h"
#include "backward/term_sum.h"

namespace mirelt {
namespace {

// clang-format off
// Supplementary release on region 3, Table 17.
constexpr std::array<TermRecord, 14> kPressureH{{
    {0, 0, 0.600073641753024},
    {1, 1, -0.936203654849857e1},
    {1, 3, 0.246590798594147e2},
    {1, 4, -0.107014222858224e3},
    {1, 36, -0.915821315805768e14},
    {5, 3, -0.862332011700662e4},
    {7, 0, -0.235837344740032e2},
    {8, 24, 0.252304969384128e18},
    {14, 16, -0.389718771997719e19},
    {20, 16, -0.333775713645296e23},
    {22, 3, 0.356499469636328e11},
    {24, 18, -0.148547544720641e27},
    {28, 8, 0.330611514838798e19},
    {36, 24, 0.813641294467829e38},
}};

// Table 19.
constexpr std::array<TermRecord, 10> kPressureS{{
    {0, 0, 0.639767553612785},
    {1, 1, -0.129727445396014e2},
    {1, 32, -0.224595125848403e16},
    {4, 7, 0.177466741801846e7},
    {12, 4, 0.717079349571538e10},
    {12, 14, -0.378829107169011e18},
    {16, 36, -0.955586736431328e35},
    {24, 10, 0.187269814676188e24},
    {28, 0, 0.119254746466473e12},
    {32, 18, 0.110649277244882e37},
}};
// clang-format on

}  // namespace

Extended Region3SaturationPressureH(Extended h) {
  const Extended eta = h / 2600.0L;
  return SumTerms<kPressureH>(eta - 1.02L, eta - 0.608L) * 22.0L;
}

Extended Region3SaturationPressureS(Extended s) {
  const Extended sigma = s / 5.2L;
  return SumTerms<kPressureS>(sigma - 1.03L, sigma - 0.699L) * 22.0L;
}

}  // namespace mirelt
