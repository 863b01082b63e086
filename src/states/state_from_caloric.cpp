#include <cmath>
#include <limits>
#include <optional>

#include "backward/backward.h"
#include "equations/equations.h"
#include "regions/regions.h"
#include "states/isobar_solve.h"
#include "states/saturated_phases.h"
#include "states/state_range.h"
#include "states/state_values.h"
#include "states/states.h"

namespace mirelt {
namespace {

// What differs between a known enthalpy and a known entropy.
struct KnownKind {
  KnownQuantity quantity;
  RefusedValue refused;
  Extended (*region1Start)(Extended p, Extended value);
  Extended (*region2Start)(Extended p, Extended value);
  TemperatureVolume (*region3Start)(Extended p, Extended value);
  Extended (*region3SaturationPressure)(Extended value);
  // The values where region 3 may be wet: from boiling water's to dry steam's at 623.15 K.
  Extended region3WetLowest;
  Extended region3WetHighest;
  // A value between boiling water's highest (at 623.15 K) and dry steam's lowest (at
  // 273.15 K): below it a value is compared with boiling water's first.
  Extended waterOrSteam;
  // More than regions 2 and 5 differ at 1073.15 K (at most 0.097 kJ/kg and 0.00015 kJ/(kg·K)
  // up to 50 MPa): a value farther than this from region 5's there is on its side.
  Extended region25Margin;
};

constexpr KnownKind kEnthalpyKind{KnownQuantity::kEnthalpy,
                                  RefusedValue::kEnthalpy,
                                  Region1BackwardTemperaturePH,
                                  Region2BackwardTemperaturePH,
                                  Region3BackwardPH,
                                  Region3SaturationPressureH,
                                  kRegion3SaturationLowestEnthalpy,
                                  kRegion3SaturationHighestEnthalpy,
                                  2100.0L,
                                  0.5L};
constexpr KnownKind kEntropyKind{KnownQuantity::kEntropy,
                                 RefusedValue::kEntropy,
                                 Region1BackwardTemperaturePS,
                                 Region2BackwardTemperaturePS,
                                 Region3BackwardPS,
                                 Region3SaturationPressureS,
                                 kRegion3SaturationLowestEntropy,
                                 kRegion3SaturationHighestEntropy,
                                 4.5L,
                                 0.001L};

// The backward equations are within 25 mK of the exact inverse: a start farther than this
// from a range's end needs no exact check of that end.
constexpr Extended kBackwardMargin = 0.1L;  // K
// SR3's saturation pressures are within 3.2e-5 of the exact line: a pressure this far above
// them is single-phase without the saturated densities.
constexpr Extended kSaturationScreen = 1e-4L;

// A range's end as a refusal reports it, rounded to double: that value is accepted.
Extended AsDouble(Extended value) { return static_cast<double>(value); }

// One isobar, the value looked for on it and its kind.
class Isobar {
 public:
  Isobar(double p, double value, const KnownKind& kind)
      : p_(p),
        pressure_(p),
        target_(value),
        kind_(kind),
        liquidAtLowest_(pressure_ >= SatPressure(kLowestTemperature)) {}

  StateOutcome Solve() const;

 private:
  Extended Value(const Caloric& caloric) const { return ValueOf(caloric, kind_.quantity); }
  Extended Region1Value(Extended T) const { return Value(Region1Caloric(pressure_, T)); }
  Extended Region2Value(Extended T) const { return Value(Region2Caloric(pressure_, T)); }
  Extended KnownOf(const PhaseProperties& phase) const {
    return kind_.quantity == KnownQuantity::kEnthalpy ? phase.enthalpy : phase.entropy;
  }

  Refusal OutOfRange() const;
  Extended Lowest() const;
  Extended ValueOf3(const Region3Jacobian& j) const;
  bool BelowRange(Extended start) const;
  StateOutcome Region1(Extended highest) const;
  StateOutcome Region2(Extended lowest) const;
  StateOutcome Region5(Extended region2Top) const;
  StateOutcome Region3() const;
  std::optional<State> Region3Wet() const;
  static constexpr int kBelow = -1;
  static constexpr int kAbove = 1;
  bool Beyond(Extended end, int side) const;
  State Wet(const PhaseProperties& water, const PhaseProperties& steam, Extended T) const;

  double p_;
  Extended pressure_;
  Extended target_;
  const KnownKind& kind_;
  bool liquidAtLowest_;  // whether 273.15 K is water at this pressure
  // Up to 50 MPa, region 5's value at 1073.15 K (infinite for a value far below it).
  mutable std::optional<Extended> region5Bottom_;
};

// The value at 273.15 K.
Extended Isobar::Lowest() const {
  return liquidAtLowest_ ? Region1Value(kLowestTemperature) : Region2Value(kLowestTemperature);
}

// The range at this pressure, from 273.15 K to the highest temperature IF97 has here.
Refusal Isobar::OutOfRange() const {
  const Extended lowest = Lowest();
  const Extended T = HighestTemperatureAt(p_);
  const Extended highest =
      T > kHighestTemperatureOfRegion2 ? Value(Region5Caloric(pressure_, T)) : Region2Value(T);
  return Refusal{kind_.refused, static_cast<double>(lowest), static_cast<double>(highest)};
}

// Whether the value lies below the one of 273.15 K; `start` is the backward temperature.
bool Isobar::BelowRange(Extended start) const {
  if (start >= kLowestTemperature + kBackwardMargin) return false;
  return !(target_ >= AsDouble(Lowest()));
}

StateOutcome Isobar::Region1(Extended highest) const {
  const Extended start = kind_.region1Start(pressure_, target_);
  if (BelowRange(start)) return OutOfRange();
  const auto cheap = [this](Extended T) { return Region1Caloric(pressure_, T); };
  const auto full = [this](Extended T) { return Region1At(pressure_, T); };
  return SinglePhaseState(
      p_, 1,
      SolveOnIsobar(cheap, full, kind_.quantity, target_, kLowestTemperature, highest, start));
}

// Region 2 up to 1073.15 K, where region 5 takes over: its value there is compared only when
// region 5's own says the two are close.
StateOutcome Isobar::Region2(Extended lowest) const {
  if (p_ > kHighestPressureOfRegion5 || !(target_ < *region5Bottom_ - kind_.region25Margin)) {
    const Extended region2Top = Region2Value(kHighestTemperatureOfRegion2);
    if (target_ > AsDouble(region2Top)) return Region5(region2Top);
  }
  const Extended start = kind_.region2Start(pressure_, target_);
  if (!liquidAtLowest_ && BelowRange(start)) return OutOfRange();
  const auto cheap = [this](Extended T) { return Region2Caloric(pressure_, T); };
  const auto full = [this](Extended T) { return Region2At(pressure_, T); };
  return SinglePhaseState(p_, 2,
                          SolveOnIsobar(cheap, full, kind_.quantity, target_, lowest,
                                        kHighestTemperatureOfRegion2, start));
}

// Region 5 has no backward equation: the start is the straight line between its ends, from
// `bottom`, the value at 1073.15 K.
StateOutcome Isobar::Region5(Extended bottom) const {
  if (p_ > kHighestPressureOfRegion5) return OutOfRange();
  const Extended highestT = kHighestTemperature;
  const auto cheap = [this](Extended T) { return Region5Caloric(pressure_, T); };
  const auto full = [this](Extended T) { return Region5At(pressure_, T); };
  const Extended top = Value(cheap(highestT));
  if (!(target_ <= AsDouble(top))) return OutOfRange();
  const Extended lowT = kHighestTemperatureOfRegion2;
  const Extended start = lowT + (target_ - bottom) / (top - bottom) * (highestT - lowT);
  return SinglePhaseState(
      p_, 5, SolveOnIsobar(cheap, full, kind_.quantity, target_, lowT, highestT, start));
}

// Whether the value lies below `end` (above, for `beyond` = +1) by more than the inversion's
// tolerance: within it, the value is that end. So h′(p) and h″(p) as the saturation functions
// give them, a few units of the last digit from these sums, are boiling water and dry steam.
bool Isobar::Beyond(Extended end, int side) const {
  const Extended residual = target_ - end;
  return side * residual > 0 && !Reached(residual, target_);
}

State Isobar::Wet(const PhaseProperties& water, const PhaseProperties& steam, Extended T) const {
  const Extended waterValue = KnownOf(water);
  const Extended steamValue = KnownOf(steam);
  Extended x = (target_ - waterValue) / (steamValue - waterValue);
  if (Reached(target_ - waterValue, target_)) x = 0;
  if (Reached(target_ - steamValue, target_)) x = 1;
  return WetState(p_, T, water, steam, x);
}

// Between 16.529 MPa and the critical pressure: wet when the value lies between the region 3
// saturated phases' at Tₛ(p). SR3's saturation pressure screens out most values first.
std::optional<State> Isobar::Region3Wet() const {
  if (!(pressure_ < kCriticalPressure)) return std::nullopt;
  if (!Within(target_, kind_.region3WetLowest, kind_.region3WetHighest)) return std::nullopt;
  if (pressure_ >= (1 + kSaturationScreen) * kind_.region3SaturationPressure(target_)) {
    return std::nullopt;
  }
  const auto phases = Region3SaturatedPhases(pressure_);
  if (!phases) return std::nullopt;
  if (Beyond(KnownOf(phases->water), kBelow) || Beyond(KnownOf(phases->steam), kAbove)) {
    return std::nullopt;
  }
  return Wet(phases->water, phases->steam, phases->temperature);
}

StateOutcome Isobar::Solve() const {
  if (!std::isfinite(target_)) return OutOfRange();
  if (p_ <= kHighestPressureOfRegion5) {
    // Water and most steam lie below this, far from region 5.
    region5Bottom_ = target_ < kind_.waterOrSteam
                         ? std::numeric_limits<Extended>::infinity()
                         : Value(Region5Caloric(pressure_, kHighestTemperatureOfRegion2));
    if (target_ > *region5Bottom_ + kind_.region25Margin) return Region5(*region5Bottom_);
  }
  if (!liquidAtLowest_) return Region2(kLowestTemperature);
  if (pressure_ <= SatPressure(kRegion1HighestTemperature)) {
    const Extended Ts = SatTemperature(pressure_);
    // One phase is compared first, the other only when the value lies beyond it.
    if (target_ < kind_.waterOrSteam) {
      if (Beyond(Region1Value(Ts), kBelow)) return Region1(Ts);
      if (Beyond(Region2Value(Ts), kAbove)) return Region2(Ts);
    } else {
      if (Beyond(Region2Value(Ts), kAbove)) return Region2(Ts);
      if (Beyond(Region1Value(Ts), kBelow)) return Region1(Ts);
    }
    return Wet(Region1At(pressure_, Ts), Region2At(pressure_, Ts), Ts);
  }
  if (target_ <= Region1Value(kRegion1HighestTemperature)) {
    return Region1(kRegion1HighestTemperature);
  }
  const Extended b23 = B23Temperature(pressure_);
  if (target_ >= Region2Value(b23)) return Region2(b23);
  if (const auto wet = Region3Wet()) return *wet;
  return Region3();
}

Extended Isobar::ValueOf3(const Region3Jacobian& j) const {
  return kind_.quantity == KnownQuantity::kEnthalpy ? j.enthalpy : j.entropy;
}

// Newton in ρ and T on p and the value together, from SR3's backward T and v. Should it
// not converge, T alone along the isobar, with the exact density at each T.
StateOutcome Isobar::Region3() const {
  constexpr int kMaxSteps = 10;
  const bool enthalpy = kind_.quantity == KnownQuantity::kEnthalpy;
  const TemperatureVolume start = kind_.region3Start(pressure_, target_);
  Extended rho = 1 / start.volume;
  Extended T = start.temperature;
  for (int step = 0; step <= kMaxSteps; ++step) {
    const Region3Jacobian j = Region3Derivatives(rho, T);
    const Extended pressureResidual = j.pressure - pressure_;
    const Extended valueResidual = ValueOf3(j) - target_;
    if (std::fabs(pressureResidual) <= 1e-12L * pressure_ && Reached(valueResidual, target_)) {
      return SinglePhaseState(p_, 3, j.properties);
    }
    const Extended a = j.pressureByDensity;
    const Extended b = j.pressureByTemperature;
    const Extended c = enthalpy ? j.enthalpyByDensity : j.entropyByDensity;
    const Extended d = enthalpy ? j.enthalpyByTemperature : j.entropyByTemperature;
    const Extended determinant = a * d - b * c;
    Extended densityStep = (b * valueResidual - d * pressureResidual) / determinant;
    const Extended temperatureStep = (c * pressureResidual - a * valueResidual) / determinant;
    if (!std::isfinite(densityStep) || !std::isfinite(temperatureStep)) break;
    constexpr int kMaxHalvings = 64;
    for (int halving = 0; halving < kMaxHalvings && rho + densityStep <= 0; ++halving) {
      densityStep = densityStep / 2;
    }
    rho = rho + densityStep;
    T = T + temperatureStep;
  }
  const auto full = [this](Extended temperature) {
    return Region3At(Region3Density(pressure_, temperature), temperature);
  };
  const auto cheap = [&full](Extended temperature) {
    const PhaseProperties phase = full(temperature);
    return Caloric{phase.enthalpy, phase.entropy, phase.isobaricHeatCapacity};
  };
  return SinglePhaseState(
      p_, 3,
      SolveOnIsobar(cheap, full, kind_.quantity, target_, kRegion1HighestTemperature,
                    B23Temperature(pressure_), start.temperature));
}

}  // namespace

StateOutcome StateFromPH(double p, double h) {
  if (const auto refusal = PressureRefusal(p)) return *refusal;
  return Isobar(p, h, kEnthalpyKind).Solve();
}

StateOutcome StateFromPS(double p, double s) {
  if (const auto refusal = PressureRefusal(p)) return *refusal;
  return Isobar(p, s, kEntropyKind).Solve();
}

}  // namespace mirelt
