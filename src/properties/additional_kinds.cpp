#include <cmath>
#include <limits>
#include <string_view>

#include "equations/equations.h"
#include "properties/properties.h"
#include "properties/technical_scales.h"
#include "transport/transport.h"

namespace mirelt {

namespace {

constexpr double kMilli = 1e-3;
// Wide enough for every digit a value of these kinds shows: the decimals alone decide.
constexpr std::int32_t kPrecision = 15;

// A phase at the pressure asked for last: the ten properties of a row share it.
template <PhaseState (*Phase)(double)>
const PhaseState& PhaseAt(double p) {
  static double at = std::numeric_limits<double>::quiet_NaN();
  static PhaseState state;
  if (p != at) {
    state = Phase(p);
    at = p;
  }
  return state;
}

const PhaseState& WaterAt(double p) { return PhaseAt<BoilingWaterState>(p); }
const PhaseState& SteamAt(double p) { return PhaseAt<DrySteamState>(p); }

// W/(m·K).
double Conductivity(const PhaseState& phase) {
  const ConductivityState state{phase.isobaricHeatCapacity, phase.isochoricHeatCapacity,
                                phase.densityByPressure,
                                Viscosity(phase.temperature, phase.density)};
  return ThermalConductivity(phase.temperature, phase.density, state) * kMilli;
}

// The internal units: kg/m³, W/(m·K), μPa·s, kJ/(kg·K), N/m.
double WaterDensity(double p) { return WaterAt(p).density; }
double SteamDensity(double p) { return SteamAt(p).density; }
double WaterConductivity(double p) { return Conductivity(WaterAt(p)); }
double SteamConductivity(double p) { return Conductivity(SteamAt(p)); }
double WaterViscosity(double p) { return Viscosity(WaterAt(p).temperature, WaterAt(p).density); }
double SteamViscosity(double p) { return Viscosity(SteamAt(p).temperature, SteamAt(p).density); }
double WaterHeatCapacity(double p) { return WaterAt(p).isobaricHeatCapacity; }
double SteamIsobaricHeatCapacity(double p) { return SteamAt(p).isobaricHeatCapacity; }
double SteamIsochoricHeatCapacity(double p) { return SteamAt(p).isochoricHeatCapacity; }
double Tension(double p) { return SurfaceTension(WaterAt(p).temperature); }

// ρ·g in N/m³; in kgf/m³ that is ρ itself.
constexpr Scale kWeightSI{kStandardGravity, 1};
constexpr Scale kWeightTechnical{};
// kgf/m = N/m / 9.80665.
constexpr Scale kTensionTechnical{1, kStandardGravity};

}  // namespace

struct AdditionalKind {
  std::string_view name;
  std::string_view si;
  std::string_view technical;
  double (*compute)(double p);  // the property at saturation pressure p, internal unit
  Scale siScale;
  Scale technicalScale;
  // Decimals that give every value from 273.16 K to 623.15 K four significant digits at
  // least.
  std::int32_t siDigits;
  std::int32_t technicalDigits;
};

namespace {

constexpr AdditionalKind kWeightBW{
    kWeightBWName, kUnitNPerM3, kUnitKgfPerM3, WaterDensity, kWeightSI, kWeightTechnical, 2, 3};
constexpr AdditionalKind kWeightSS{
    kWeightSSName, kUnitNPerM3, kUnitKgfPerM3, SteamDensity, kWeightSI, kWeightTechnical, 5, 6};
constexpr AdditionalKind kCondBW{kConductivityBWName,
                                 kUnitWPerMK,
                                 kUnitKcalPerMHC,
                                 WaterConductivity,
                                 {},
                                 kConductivityTechnical,
                                 4,
                                 4};
constexpr AdditionalKind kCondSS{kConductivitySSName,
                                 kUnitWPerMK,
                                 kUnitKcalPerMHC,
                                 SteamConductivity,
                                 {},
                                 kConductivityTechnical,
                                 5,
                                 5};
constexpr AdditionalKind kViscBW{
    kViscosityBWName, kUnitMicroPaS, kUnitKgfSPerM2, WaterViscosity, {}, kViscosityTechnical, 2, 9};
constexpr AdditionalKind kViscSS{kViscositySSName,
                                 kUnitMicroPaS,
                                 kUnitKgfSPerM2,
                                 SteamViscosity,
                                 {},
                                 kViscosityTechnical,
                                 3,
                                 10};
constexpr AdditionalKind kHeatCapBW{kHeatCapacityBWName,
                                    kUnitKJPerKgK,
                                    kUnitKcalPerKgC,
                                    WaterHeatCapacity,
                                    {},
                                    kHeatCapacityTechnical,
                                    4,
                                    4};
constexpr AdditionalKind kHeatCapPSS{kIsobaricHeatCapacitySSName,
                                     kUnitKJPerKgK,
                                     kUnitKcalPerKgC,
                                     SteamIsobaricHeatCapacity,
                                     {},
                                     kHeatCapacityTechnical,
                                     4,
                                     4};
constexpr AdditionalKind kHeatCapVSS{kIsochoricHeatCapacitySSName,
                                     kUnitKJPerKgK,
                                     kUnitKcalPerKgC,
                                     SteamIsochoricHeatCapacity,
                                     {},
                                     kHeatCapacityTechnical,
                                     4,
                                     4};
constexpr AdditionalKind kTension{
    kSurfaceTensionName, kUnitNPerM, kUnitKgfPerM, Tension, {}, kTensionTechnical, 6, 7};

}  // namespace

TAdditionalProperty::TAdditionalProperty(const AdditionalKind& kind) : kind_(kind) {
  Name = kind.name;
  Units = {std::string(kind.si), std::string(kind.technical), "", "", ""};
  UnitCount = 2;
  Precision = kPrecision;
  Digits = kind.siDigits;
}

void TAdditionalProperty::CalcValue(double p) {
  const bool technical = OutUnit == kind_.technical;
  const Scale& scale = technical ? kind_.technicalScale : kind_.siScale;
  Value = Scaled(kind_.compute(p), scale);
  Digits = technical ? kind_.technicalDigits : kind_.siDigits;
}

bool TAdditionalProperty::GetPressure(double /*x*/, double& /*p*/) { return false; }

std::optional<std::pair<double, double>> TAdditionalProperty::AcceptedBounds(
    const std::string& /*unit*/) const {
  return std::nullopt;
}

double TAdditionalProperty::ConvertValue(const std::string& /*newUnit*/,
                                         const std::string& /*oldUnit*/, double x) {
  return x;
}

TWeightBW::TWeightBW() : TAdditionalProperty(kWeightBW) {}
TWeightSS::TWeightSS() : TAdditionalProperty(kWeightSS) {}
TCondBW::TCondBW() : TAdditionalProperty(kCondBW) {}
TCondSS::TCondSS() : TAdditionalProperty(kCondSS) {}
TViscBW::TViscBW() : TAdditionalProperty(kViscBW) {}
TViscSS::TViscSS() : TAdditionalProperty(kViscSS) {}
THeatCapBW::THeatCapBW() : TAdditionalProperty(kHeatCapBW) {}
THeatCapPSS::THeatCapPSS() : TAdditionalProperty(kHeatCapPSS) {}
THeatCapVSS::THeatCapVSS() : TAdditionalProperty(kHeatCapVSS) {}
TTension::TTension() : TAdditionalProperty(kTension) {}

}  // namespace mirelt
