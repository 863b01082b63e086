#include <string_view>

#include "equations/equations.h"
#include "properties/accepted_edges.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

// Bounds of the accepted known values; a typed decimal bound whose nearest double lies
// beyond the extended constant is rejected.
constexpr Extended kLowestPressure = 0.000611L;    // MPa
constexpr Extended kHighestPressure = 22.129L;     // MPa
constexpr Extended kLowestTemperature = 273.29L;   // K
constexpr Extended kHighestTemperature = 623.16L;  // K

constexpr Extended kCelsiusOffset = 273.15L;

struct PressureUnit {
  std::string_view name;
  Extended inputFactor;  // to MPa
  double outputFactor;   // from MPa
};

// Any other unit name counts as MPa.
constexpr PressureUnit kMegapascal{kUnitMPa, 1, 1};
constexpr PressureUnit kOtherPressureUnits[] = {
    {kUnitPa, 0.000001L, 1000000},
    {kUnitBar, 0.1L, 10},
    {kUnitAtm, 0.0980665L, 10.197162129779283},  // the double nearest to 1 / 0.0980665
};

const PressureUnit& PressureUnitOf(const std::string& name) {
  for (const PressureUnit& unit : kOtherPressureUnits) {
    if (unit.name == name) return unit;
  }
  return kMegapascal;
}

bool IsCelsius(const std::string& unit) { return unit == kUnitCelsius; }

// The range check of a pressure x typed in `unit`.
bool PressureAccepted(double x, const std::string& unit) {
  const double pressure = static_cast<double>(x * PressureUnitOf(unit).inputFactor);
  return !(pressure < kLowestPressure || pressure > kHighestPressure);
}

double KelvinOf(double x, const std::string& unit) {
  return IsCelsius(unit) ? static_cast<double>(x + kCelsiusOffset) : x;
}

bool TemperatureAccepted(double x, const std::string& unit) {
  const double T = KelvinOf(x, unit);
  return !(T < kLowestTemperature || T > kHighestTemperature);
}

}  // namespace

TPresSat::TPresSat() {
  Name = kPressureName;
  Units = {std::string(kUnitMPa), std::string(kUnitAtm), std::string(kUnitPa),
           std::string(kUnitBar), ""};
  UnitCount = 4;
  Precision = 9;
  Digits = 11;
}

bool TPresSat::GetPressure(double x, double& p) {
  if (!PressureAccepted(x, InUnit)) return false;
  p = static_cast<double>(x * PressureUnitOf(InUnit).inputFactor);
  return true;
}

std::optional<std::pair<double, double>> TPresSat::AcceptedBounds(const std::string& unit) const {
  const Extended factor = PressureUnitOf(unit).inputFactor;
  return AcceptedEdges([&unit](double x) { return PressureAccepted(x, unit); },
                       static_cast<double>(kLowestPressure / factor),
                       static_cast<double>(kHighestPressure / factor));
}

void TPresSat::CalcValue(double p) {
  Value = static_cast<double>(p / PressureUnitOf(OutUnit).inputFactor);
}

double TPresSat::ConvertValue(const std::string& newUnit, const std::string& oldUnit, double x) {
  const double megapascals = static_cast<double>(x * PressureUnitOf(oldUnit).inputFactor);
  return static_cast<double>(static_cast<Extended>(megapascals) *
                             PressureUnitOf(newUnit).outputFactor);
}

TTempSat::TTempSat() {
  Name = kTemperatureName;
  Units = {std::string(kUnitKelvin), std::string(kUnitCelsius), "", "", ""};
  UnitCount = 2;
  Precision = 5;
  Digits = 5;
}

bool TTempSat::GetPressure(double x, double& p) {
  if (!TemperatureAccepted(x, InUnit)) return false;
  p = static_cast<double>(SatPressure(KelvinOf(x, InUnit)));
  return true;
}

std::optional<std::pair<double, double>> TTempSat::AcceptedBounds(const std::string& unit) const {
  const Extended offset = IsCelsius(unit) ? kCelsiusOffset : 0;
  return AcceptedEdges([&unit](double x) { return TemperatureAccepted(x, unit); },
                       static_cast<double>(kLowestTemperature - offset),
                       static_cast<double>(kHighestTemperature - offset));
}

void TTempSat::CalcValue(double p) {
  const Extended T = SatTemperature(p);
  Value = static_cast<double>(IsCelsius(OutUnit) ? T - kCelsiusOffset : T);
}

double TTempSat::ConvertValue(const std::string&, const std::string& oldUnit, double x) {
  return static_cast<double>(oldUnit == kUnitKelvin ? x - kCelsiusOffset : x + kCelsiusOffset);
}

}  // namespace mirelt
