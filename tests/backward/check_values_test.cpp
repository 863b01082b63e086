#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string_view>

#include "backward/backward.h"
#include "equations/significant_digits.h"
#include "support/table_case.h"

namespace mirelt {
namespace {

// The significant digits of a printed value such as "0.391798509e3" or "6.293083892e2":
// its mantissa's digits after the leading zeros, trailing zeros included.
int PrintedDigits(std::string_view text) {
  int digits = 0;
  bool leading = true;
  for (const char c : text.substr(0, text.find('e'))) {
    if (!std::isdigit(static_cast<unsigned char>(c))) continue;
    if (leading && c == '0') continue;
    leading = false;
    ++digits;
  }
  return digits;
}

// The result printed in the releases must come out to every digit printed.
void ExpectPrintedValue(const char* printed, Extended actual) {
  EXPECT_TRUE(AgreesTo(PrintedDigits(printed), std::strtold(printed, nullptr), actual));
}

struct PairCase : TableCase {
  Extended (*equation)(Extended, Extended);
  Extended p;  // MPa
  Extended x;  // h in kJ/kg or s in kJ/(kg·K)
  const char* printed;
};

class PairCheckValueTest : public testing::TestWithParam<PairCase> {};

TEST_P(PairCheckValueTest, ReproducesThePrintedValue) {
  const PairCase& row = GetParam();
  ExpectPrintedValue(row.printed, row.equation(row.p, row.x));
}

// IF97 Tables 7, 9, 24 and 29: each equation also where the check value lies outside its
// own subregion.
INSTANTIATE_TEST_SUITE_P(
    Regions1And2, PairCheckValueTest,
    testing::Values(
        PairCase{{"T1ph_3_500"}, Region1BackwardTemperaturePH, 3, 500, "0.391798509e3"},
        PairCase{{"T1ph_80_500"}, Region1BackwardTemperaturePH, 80, 500, "0.378108626e3"},
        PairCase{{"T1ph_80_1500"}, Region1BackwardTemperaturePH, 80, 1500, "0.611041229e3"},
        PairCase{{"T1ps_3_0_5"}, Region1BackwardTemperaturePS, 3, 0.5L, "0.307842258e3"},
        PairCase{{"T1ps_80_0_5"}, Region1BackwardTemperaturePS, 80, 0.5L, "0.309979785e3"},
        PairCase{{"T1ps_80_3"}, Region1BackwardTemperaturePS, 80, 3, "0.565899909e3"},
        PairCase{
            {"T2aph_0_001_3000"}, Region2aBackwardTemperaturePH, 0.001L, 3000, "0.534433241e3"},
        PairCase{{"T2aph_3_3000"}, Region2aBackwardTemperaturePH, 3, 3000, "0.575373370e3"},
        PairCase{{"T2aph_3_4000"}, Region2aBackwardTemperaturePH, 3, 4000, "0.101077577e4"},
        PairCase{{"T2bph_5_3500"}, Region2bBackwardTemperaturePH, 5, 3500, "0.801299102e3"},
        PairCase{{"T2bph_5_4000"}, Region2bBackwardTemperaturePH, 5, 4000, "0.101531583e4"},
        PairCase{{"T2bph_25_3500"}, Region2bBackwardTemperaturePH, 25, 3500, "0.875279054e3"},
        PairCase{{"T2cph_40_2700"}, Region2cBackwardTemperaturePH, 40, 2700, "0.743056411e3"},
        PairCase{{"T2cph_60_2700"}, Region2cBackwardTemperaturePH, 60, 2700, "0.791137067e3"},
        PairCase{{"T2cph_60_3200"}, Region2cBackwardTemperaturePH, 60, 3200, "0.882756860e3"},
        PairCase{{"T2aps_0_1_7_5"}, Region2aBackwardTemperaturePS, 0.1L, 7.5L, "0.399517097e3"},
        PairCase{{"T2aps_0_1_8"}, Region2aBackwardTemperaturePS, 0.1L, 8, "0.514127081e3"},
        PairCase{{"T2aps_2_5_8"}, Region2aBackwardTemperaturePS, 2.5L, 8, "0.103984917e4"},
        PairCase{{"T2bps_8_6"}, Region2bBackwardTemperaturePS, 8, 6, "0.600484040e3"},
        PairCase{{"T2bps_8_7_5"}, Region2bBackwardTemperaturePS, 8, 7.5L, "0.106495556e4"},
        PairCase{{"T2bps_90_6"}, Region2bBackwardTemperaturePS, 90, 6, "0.103801126e4"},
        PairCase{{"T2cps_20_5_75"}, Region2cBackwardTemperaturePS, 20, 5.75L, "0.697992849e3"},
        PairCase{{"T2cps_80_5_25"}, Region2cBackwardTemperaturePS, 80, 5.25L, "0.854011484e3"},
        PairCase{{"T2cps_80_5_75"}, Region2cBackwardTemperaturePS, 80, 5.75L, "0.949017998e3"}),
    CaseName{});

// Supplementary release on region 3, Tables 5, 8, 12 and 15.
INSTANTIATE_TEST_SUITE_P(
    Region3, PairCheckValueTest,
    testing::Values(
        PairCase{{"T3aph_20_1700"}, Region3aBackwardTemperaturePH, 20, 1700, "6.293083892e2"},
        PairCase{{"T3aph_50_2000"}, Region3aBackwardTemperaturePH, 50, 2000, "6.905718338e2"},
        PairCase{{"T3aph_100_2100"}, Region3aBackwardTemperaturePH, 100, 2100, "7.336163014e2"},
        PairCase{{"T3bph_20_2500"}, Region3bBackwardTemperaturePH, 20, 2500, "6.418418053e2"},
        PairCase{{"T3bph_50_2400"}, Region3bBackwardTemperaturePH, 50, 2400, "7.351848618e2"},
        PairCase{{"T3bph_100_2700"}, Region3bBackwardTemperaturePH, 100, 2700, "8.420460876e2"},
        PairCase{{"v3aph_20_1700"}, Region3aBackwardVolumePH, 20, 1700, "1.749903962e-3"},
        PairCase{{"v3aph_50_2000"}, Region3aBackwardVolumePH, 50, 2000, "1.908139035e-3"},
        PairCase{{"v3aph_100_2100"}, Region3aBackwardVolumePH, 100, 2100, "1.676229776e-3"},
        PairCase{{"v3bph_20_2500"}, Region3bBackwardVolumePH, 20, 2500, "6.670547043e-3"},
        PairCase{{"v3bph_50_2400"}, Region3bBackwardVolumePH, 50, 2400, "2.801244590e-3"},
        PairCase{{"v3bph_100_2700"}, Region3bBackwardVolumePH, 100, 2700, "2.404234998e-3"},
        PairCase{{"T3aps_20_3_8"}, Region3aBackwardTemperaturePS, 20, 3.8L, "6.282959869e2"},
        PairCase{{"T3aps_50_3_6"}, Region3aBackwardTemperaturePS, 50, 3.6L, "6.297158726e2"},
        PairCase{{"T3aps_100_4_0"}, Region3aBackwardTemperaturePS, 100, 4.0L, "7.056880237e2"},
        PairCase{{"T3bps_20_5_0"}, Region3bBackwardTemperaturePS, 20, 5.0L, "6.401176443e2"},
        PairCase{{"T3bps_50_4_5"}, Region3bBackwardTemperaturePS, 50, 4.5L, "7.163687517e2"},
        PairCase{{"T3bps_100_5_0"}, Region3bBackwardTemperaturePS, 100, 5.0L, "8.474332825e2"},
        PairCase{{"v3aps_20_3_8"}, Region3aBackwardVolumePS, 20, 3.8L, "1.733791463e-3"},
        PairCase{{"v3aps_50_3_6"}, Region3aBackwardVolumePS, 50, 3.6L, "1.469680170e-3"},
        PairCase{{"v3aps_100_4_0"}, Region3aBackwardVolumePS, 100, 4.0L, "1.555893131e-3"},
        PairCase{{"v3bps_20_5_0"}, Region3bBackwardVolumePS, 20, 5.0L, "6.262101987e-3"},
        PairCase{{"v3bps_50_4_5"}, Region3bBackwardVolumePS, 50, 4.5L, "2.332634294e-3"},
        PairCase{{"v3bps_100_5_0"}, Region3bBackwardVolumePS, 100, 5.0L, "2.449610757e-3"}),
    CaseName{});

struct LineCase : TableCase {
  Extended (*equation)(Extended);
  Extended x;
  const char* printed;
};

class LineCheckValueTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineCheckValueTest, ReproducesThePrintedValue) {
  const LineCase& row = GetParam();
  ExpectPrintedValue(row.printed, row.equation(row.x));
}

// B2bc both ways (IF97, Section 6.3.1), h3ab (the region 3 release's Equation 1) and the
// saturation pressure of region 3 (its Tables 18 and 20).
INSTANTIATE_TEST_SUITE_P(
    Lines, LineCheckValueTest,
    testing::Values(LineCase{{"p2bc"}, B2bcPressure, 0.3516004323e4L, "0.100000000e3"},
                    LineCase{{"h2bc"}, B2bcEnthalpy, 100, "0.3516004323e4"},
                    LineCase{{"h3ab"}, B3abEnthalpy, 25, "2.095936454e3"},
                    LineCase{{"p3sat_h_1700"}, Region3SaturationPressureH, 1700, "1.724175718e1"},
                    LineCase{{"p3sat_h_2000"}, Region3SaturationPressureH, 2000, "2.193442957e1"},
                    LineCase{{"p3sat_h_2400"}, Region3SaturationPressureH, 2400, "2.018090839e1"},
                    LineCase{{"p3sat_s_3_8"}, Region3SaturationPressureS, 3.8L, "1.687755057e1"},
                    LineCase{{"p3sat_s_4_2"}, Region3SaturationPressureS, 4.2L, "2.164451789e1"},
                    LineCase{{"p3sat_s_5_2"}, Region3SaturationPressureS, 5.2L, "1.668968482e1"}),
    CaseName{});

}  // namespace
}  // namespace mirelt
