#pragma once

// The reference's own working table and its loops over records, as the library had them.

#include <array>

#include "equations/coef_table.h"
#include "equations/extended.h"

namespace mirelt::reference {

extern std::array<CoefRecord, kCoefRecords> CoefTable;
extern Extended CurrentPi;
extern Extended CurrentTau;

template <std::size_t N>
void LoadCoefSet(const std::array<CoefRecord, N>& rows, std::int32_t marker) {
  static_assert(N < kCoefRecords);
  CoefTable.fill(CoefRecord{0, 0, 0.0});
  for (std::size_t i = 0; i < N; ++i) CoefTable[i] = rows[i];
  CoefTable[kMarkerRecord] = CoefRecord{marker, 0, 0.0};
}

template <typename Term>
Extended SumOverRecords(int first, int end, Term term) {
  Extended sum = 0;
  for (int i = first; i < end; ++i) sum = sum + term(CoefTable[i]);
  return sum;
}

template <typename Terms>
SecondDerivatives SumSecondDerivativesOverRecords(int first, int end, Terms terms) {
  SecondDerivatives sums;
  for (int i = first; i < end; ++i) {
    const SecondDerivatives term = terms(CoefTable[i]);
    sums.piPi = sums.piPi + term.piPi;
    sums.tauTau = sums.tauTau + term.tauTau;
    sums.piTau = sums.piTau + term.piTau;
  }
  return sums;
}

template <typename Terms>
SumAndTau SumPairsOverRecords(int first, int end, Terms terms) {
  SumAndTau sums{0, 0};
  for (int i = first; i < end; ++i) {
    const SumAndTau term = terms(CoefTable[i]);
    sums.sum = sums.sum + term.sum;
    sums.tau = sums.tau + term.tau;
  }
  return sums;
}

}  // namespace mirelt::reference
