#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "equations/fast_inversion.h"
#include "equations/pressure_bisection.h"
#include "saturation_functions.h"

namespace mirelt {
namespace {

// The accepted known values of each function's property, in its internal unit.
struct AcceptedRange {
  double lowest;
  double highest;
};
constexpr AcceptedRange kAccepted[] = {
    {1.06, 1875.34},     // EnthalpyBW
    {2508, 2770},        // EnthalpySS
    {560, 2484.407},     // LatentHeat
    {0.0369, 4.104},     // EntropyBW
    {4.859, 8.9794465},  // EntropySS
    {0.000999, 0.0028},  // SpecificVolumeBW
    {0.00569, 200},      // SpecificVolumeSS
};

constexpr int kTargetsPerFunction = 3000;

std::uint64_t Bits(std::optional<double> pressure) {
  return pressure ? std::bit_cast<std::uint64_t>(*pressure) : ~std::uint64_t{0};
}

// Found by a denser sweep: with no margin over the tolerance the fast inversion trusted a
// point whose last-bit noise took a later midpoint inside the tolerance.
constexpr std::pair<SaturationFunction, double> kNoiseSensitiveTargets[] = {
    {LatentHeat, 0x1.2106e473923a4p+11},
};

// Targets over the accepted range widened by 1 % on each side: evenly spaced in the value
// and in its logarithm, and values of f at pressures of the interval moved by up to 200
// units in the last place, where the tolerance decides.
std::vector<double> TargetsFor(const NamedFunction& function, const AcceptedRange& range) {
  std::vector<double> targets;
  for (const auto& [f, target] : kNoiseSensitiveTargets) {
    if (f == function.f) targets.push_back(target);
  }
  const double low = range.lowest * 0.99;
  const double high = range.highest * 1.01;
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> share(0, 1);
  std::uniform_real_distribution<double> logPressure(std::log(kBisectionLowerEnd),
                                                     std::log(kBisectionUpperEnd));
  for (int i = 0; i < kTargetsPerFunction; ++i) {
    switch (i % 3) {
      case 0:
        targets.push_back(low + (high - low) * share(random));
        break;
      case 1:
        targets.push_back(std::exp(std::log(low) + std::log(high / low) * share(random)));
        break;
      default: {
        double target = function.f(std::exp(logPressure(random)));
        const int units = static_cast<int>(random() % 401) - 200;
        for (int unit = 0; unit < std::abs(units); ++unit) {
          target = std::nextafter(target, units > 0 ? HUGE_VAL : -HUGE_VAL);
        }
        targets.push_back(target);
      }
    }
  }
  return targets;
}

// The plain bisection of `counted`, counting its evaluations.
SaturationFunction counted = nullptr;
int countedCalls = 0;
double CountedCall(double p) {
  ++countedCalls;
  return counted(p);
}

struct Inversions {
  std::optional<double> plain;
  std::optional<double> fast;
  int plainEvaluations;
  int fastEvaluations;
};

Inversions InvertBothWays(const NamedFunction& function, double target) {
  counted = function.f;
  countedCalls = 0;
  Inversions result;
  result.plain = SolvePressureByBisection(function.increasing, CountedCall, target);
  result.plainEvaluations = countedCalls;
  KnownSigns known(function.f, MonotonePiecesOf(function.f), target);
  result.fast = SolvePressureWith(known, function.increasing);
  result.fastEvaluations = static_cast<int>(known.Evaluations());
  return result;
}

// The faster inversion returns what the plain bisection returns, bit for bit, and no value
// in exactly the same cases; it never evaluates f more often than the plain one.
TEST(FastInversionTest, MatchesThePlainBisectionOverTheWidenedRanges) {
  for (std::size_t k = 0; k < std::size(kSaturationFunctions); ++k) {
    const NamedFunction& function = kSaturationFunctions[k];
    int solved = 0;
    int mismatches = 0;
    int slower = 0;
    for (const double target : TargetsFor(function, kAccepted[k])) {
      const Inversions both = InvertBothWays(function, target);
      if (Bits(both.fast) != Bits(both.plain) && ++mismatches <= 3) {
        ADD_FAILURE() << function.name << " at " << std::hexfloat << target << ": "
                      << (both.plain ? *both.plain : -1) << " plainly, "
                      << (both.fast ? *both.fast : -1) << " fast";
      }
      if (both.fastEvaluations > both.plainEvaluations && ++slower <= 3) {
        ADD_FAILURE() << function.name << " at " << std::hexfloat << target << ": "
                      << both.fastEvaluations << " evaluations, plainly " << both.plainEvaluations;
      }
      solved += both.plain.has_value();
    }
    EXPECT_EQ(mismatches, 0) << function.name;
    EXPECT_EQ(slower, 0) << function.name;
    // The sweep reaches the cases that matter: most targets solved, some not.
    EXPECT_GT(solved, kTargetsPerFunction / 2) << function.name;
  }
}

// Where the volume of water turns (0.000813 MPa), the monotone pieces end close to the
// minimum: targets just above it, met on both sides, and values of the turn itself.
TEST(FastInversionTest, MatchesThePlainBisectionAroundTheTurnOfTheVolumeOfWater) {
  const NamedFunction& volume = kSaturationFunctions[5];
  ASSERT_STREQ(volume.name, "SpecificVolumeBW");
  std::vector<double> targets;
  for (int i = 0; i <= 400; ++i) {
    const double p = 0.00075 + 0.00015 * i / 400;
    targets.insert(targets.end(), {volume.f(p), std::nextafter(volume.f(p), 1.0),
                                   volume.f(p) + 2e-12, volume.f(p) - 2e-12});
  }
  const double lowest = 0x1.0629da3cbb78p-10;  // 0.0010000743342817 m³/kg, at 0.000813 MPa
  for (int i = -20; i <= 1000; ++i) targets.push_back(lowest + i * 1e-12);
  for (const bool increasing : {true, false}) {
    for (const double target : targets) {
      const Inversions both = InvertBothWays({volume.name, volume.f, increasing}, target);
      EXPECT_EQ(Bits(both.fast), Bits(both.plain)) << increasing << std::hexfloat << target;
      EXPECT_LE(both.fastEvaluations, both.plainEvaluations) << std::hexfloat << target;
    }
  }
}

// The volume of water at pressures spread in ln p over the whole interval and over its
// lowest-pressure tail, the targets its benchmark times.
TEST(FastInversionTest, MatchesThePlainBisectionForTheVolumeOfWaterOverTheIntervalAndItsTail) {
  constexpr int kPerSet = 50;
  constexpr std::pair<double, double> kSets[] = {{kBisectionLowerEnd, kBisectionUpperEnd},
                                                 {kBisectionLowerEnd, 0.000725}};
  for (const auto& [lowest, highest] : kSets) {
    for (int i = 0; i < kPerSet; ++i) {
      const double p = lowest * std::pow(highest / lowest, i / (kPerSet - 1.0));
      const double target = SpecificVolumeBW(p);
      EXPECT_EQ(Bits(SolvePressure(true, SpecificVolumeBW, target)),
                Bits(SolvePressureByBisection(true, SpecificVolumeBW, target)))
          << std::hexfloat << target;
    }
  }
}

// The replay's midpoint is the bisection's, bit for bit: neighbouring doubles, ends about
// 2^10 apart where it changes its way, ends up to 2^12 apart whose extended sum rounds (ties
// there round twice: 2^-7 · (2047 + 2^-41 + 1 − 2^-42 + 2^-53) lies just above half a unit
// of the double grid, the extended sum lands on that half), and random pairs.
TEST(ReplayMidpointTest, EqualsTheBisectionMidpoint) {
  std::vector<std::pair<double, double>> ends = {
      {kBisectionLowerEnd, kBisectionUpperEnd},
      {kBisectionLowerEnd, 1.0},
      {1.0, 1.0},
      {1.0, std::nextafter(1.0, 2.0)},
      {0.3, 0.3 * 1024},
      {0.3, 0.3 * 1025},
      {0.3, std::nextafter(0.3 * 1024, 0.0)},
      {std::ldexp(1 - 0x1p-42 + 0x1p-53, -7), std::ldexp(2047 + 0x1p-41, -7)},
      {std::ldexp(0.75 + 0x1p-42 + 0x1p-53, -7), std::ldexp(2047.75, -7)}};
  std::mt19937_64 random(2024);
  std::uniform_real_distribution<double> logEnd(std::log(kBisectionLowerEnd),
                                                std::log(kBisectionUpperEnd));
  for (int i = 0; i < 200000; ++i) {
    const double a = std::exp(logEnd(random));
    const double b = std::exp(logEnd(random));
    ends.emplace_back(std::min(a, b), std::max(a, b));
    // Pairs the bisection meets late: ends a few hundred units in the last place apart.
    ends.emplace_back(a, std::bit_cast<double>(std::bit_cast<std::uint64_t>(a) + random() % 512));
  }
  for (const auto& [lower, upper] : ends) {
    ASSERT_EQ(std::bit_cast<std::uint64_t>(ReplayMidpoint(lower, upper)),
              std::bit_cast<std::uint64_t>(BisectionMidpoint(lower, upper)))
        << std::hexfloat << lower << " " << upper;
  }
}

// Targets no function reaches, or no number at all: the same answer as the plain bisection
// (none, or the end it runs to), in either direction.
TEST(FastInversionTest, MatchesThePlainBisectionForTargetsBeyondEveryValue) {
  constexpr double kTargets[] = {NAN,   HUGE_VAL, -HUGE_VAL, 0.0,    -1.0,
                                 1e300, -1e300,   0x1p-1074, DBL_MAX};
  for (const NamedFunction& function : kSaturationFunctions) {
    for (const double target : kTargets) {
      for (const bool increasing : {true, false}) {
        EXPECT_EQ(Bits(SolvePressure(increasing, function.f, target)),
                  Bits(SolvePressureByBisection(increasing, function.f, target)))
            << function.name << " " << target << " " << increasing;
      }
    }
  }
}

TEST(FastInversionTest, BothDirectionsOfTheCallAgree) {
  // Called with the other direction the bisection wanders off; the fast one must follow.
  for (const NamedFunction& function : kSaturationFunctions) {
    for (const double p : {0.001, 0.05, 1.0, 7.0, 21.0}) {
      const double target = function.f(p);
      EXPECT_EQ(Bits(SolvePressure(!function.increasing, function.f, target)),
                Bits(SolvePressureByBisection(!function.increasing, function.f, target)))
          << function.name << " " << p;
    }
  }
}

}  // namespace
}  // namespace mirelt
