#pragma once

// The working coefficient table shared by regions 1 and 2. It holds one region's set at a
// time; loading a set clears the whole table first. Internal to the equations library.

#include <array>
#include <cstdint>

#include "equations/extended.h"
#include "equations/term_sums.h"

namespace mirelt {

// The coefficient sets are tables of term records, shared with the compile-time sums.
using CoefRecord = TermRecord;

constexpr int kCoefRecords = 53;
constexpr int kMarkerRecord = kCoefRecords - 1;  // record 53: I names the loaded set

// Values of the marker's I.
constexpr std::int32_t kNoSetLoaded = 0;
constexpr std::int32_t kRegion1Loaded = 3;
constexpr std::int32_t kRegion2Loaded = 5;

extern std::array<CoefRecord, kCoefRecords> CoefTable;

// Reduced pressure and inverse reduced temperature of the latest prepare call of either
// region.
extern Extended CurrentPi;
extern Extended CurrentTau;

// Clears the table, writes `rows` from record 1 on, and sets the marker.
template <std::size_t N>
void LoadCoefSet(const std::array<CoefRecord, N>& rows, std::int32_t marker) {
  static_assert(N < kCoefRecords);
  CoefTable.fill(CoefRecord{0, 0, 0.0});
  for (std::size_t i = 0; i < N; ++i) CoefTable[i] = rows[i];
  CoefTable[kMarkerRecord] = CoefRecord{marker, 0, 0.0};
}

// The running sum, in extended precision, of term(record) over records [first, end), in
// record order.
template <typename Term>
Extended SumOverRecords(int first, int end, Term term) {
  Extended sum = 0;
  for (int i = first; i < end; ++i) sum = sum + term(CoefTable[i]);
  return sum;
}

// A sum and its τ-derivative, summed side by side.
struct SumAndTau {
  Extended sum;
  Extended tau;
};

// The three second derivatives of a sum, summed side by side in one pass over the table.
struct SecondDerivatives {
  Extended piPi = 0;
  Extended tauTau = 0;
  Extended piTau = 0;
};

// The three running sums of terms(record) = {ππ, ττ, πτ term} over records [first, end).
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

// Both running sums of terms(record) = {term, τ-derivative term} over records [first, end),
// in record order, each receiving exactly the additions it would receive alone.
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

}  // namespace mirelt
