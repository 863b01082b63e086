#include <algorithm>

#include "equations/equations.h"
#include "wet_steam/wet_steam.h"

namespace mirelt {
namespace {

// The ends are the saturation values themselves: the formulas could miss them by a unit in
// the last place.
WetSteam BoilingWater(const SaturationValues& line) {
  return {0, line.enthalpyBW, line.entropyBW, line.volumeBW};
}
WetSteam DrySteam(const SaturationValues& line) {
  return {1, line.enthalpySS, line.entropySS, line.volumeSS};
}

}  // namespace

SaturationValues SaturationValuesAt(double p) {
  return {EnthalpyBW(p), EnthalpySS(p),       LatentHeat(p),      EntropyBW(p),
          EntropySS(p),  SpecificVolumeBW(p), SpecificVolumeSS(p)};
}

std::optional<WetSteam> WetSteamOfDryness(const SaturationValues& line, double x) {
  if (!(x >= 0 && x <= 1)) return std::nullopt;
  if (x == 0) return BoilingWater(line);
  if (x == 1) return DrySteam(line);
  return WetSteam{x, line.enthalpyBW + x * line.latentHeat,
                  line.entropyBW + x * (line.entropySS - line.entropyBW),
                  line.volumeBW + x * (line.volumeSS - line.volumeBW)};
}

WetEnds WetRegion(const SaturationValues& line, MixtureQuantity quantity) {
  switch (quantity) {
    case MixtureQuantity::kEnthalpy:
      return {line.enthalpyBW, line.enthalpySS};
    case MixtureQuantity::kEntropy:
      return {line.entropyBW, line.entropySS};
    case MixtureQuantity::kVolume:
      return {line.volumeBW, line.volumeSS};
    case MixtureQuantity::kDryness:
      break;
  }
  return {0, 1};
}

std::optional<WetSteam> WetSteamOf(const SaturationValues& line, MixtureQuantity quantity,
                                   double value, WetEnds tolerance) {
  if (quantity == MixtureQuantity::kDryness) return WetSteamOfDryness(line, value);
  const WetEnds ends = WetRegion(line, quantity);
  if (!(value >= ends.water - tolerance.water && value <= ends.steam + tolerance.steam)) {
    return std::nullopt;
  }
  if (value <= ends.water) return BoilingWater(line);
  if (value >= ends.steam) return DrySteam(line);
  // r is not exactly h″ − h′: x may miss [0, 1] by a unit in the last place.
  const double span =
      quantity == MixtureQuantity::kEnthalpy ? line.latentHeat : ends.steam - ends.water;
  auto mixture = WetSteamOfDryness(line, std::clamp((value - ends.water) / span, 0.0, 1.0));
  // The given value stands as given; the others follow from x.
  switch (quantity) {
    case MixtureQuantity::kEnthalpy:
      mixture->enthalpy = value;
      break;
    case MixtureQuantity::kEntropy:
      mixture->entropy = value;
      break;
    case MixtureQuantity::kVolume:
      mixture->volume = value;
      break;
    case MixtureQuantity::kDryness:
      break;
  }
  return mixture;
}

}  // namespace mirelt
