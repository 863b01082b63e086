#pragma once

// The working coefficient table shared by regions 1 and 2. It holds one region's set at a
// time; loading a set clears the whole table first. The sums themselves read the
// compile-time sets. Internal to the equations library.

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

// A sum and its τ-derivative.
struct SumAndTau {
  Extended sum;
  Extended tau;
};

// The three second derivatives of a sum.
struct SecondDerivatives {
  Extended piPi = 0;
  Extended tauTau = 0;
  Extended piTau = 0;
};

}  // namespace mirelt
