#include <string_view>

#include "equations/equations.h"
#include "properties/accepted_edges.h"
#include "properties/properties.h"

namespace mirelt {

namespace {

constexpr Extended kKilojoulesPerKilocalorie = 4.186027L;
// The technical entropy unit is shown with this rounded factor, not 1 / 4.186027.
constexpr Extended kEntropyOutputFactor = 0.23889L;
constexpr Extended kCubicMetresPerLitre = 0.001L;  // m³/kg per cm³/g

}  // namespace

struct SolvedKind {
  // How Value is formed from the property y in the internal unit.
  enum class Output {
    DividedByFactor,     // y / input factor when OutUnit is the factor's unit, else y
    TimesEntropyFactor,  // y × 0.23889 when OutUnit is the factor's unit, else y
    Unconverted,         // y, whatever OutUnit
  };

  std::string_view name;
  std::string_view si;
  std::string_view technical;
  std::string_view third;
  std::int32_t unitCount;
  std::int32_t precision;
  std::int32_t digits;
  std::string_view factorUnit;  // the one unit with an input factor; every other has 1
  Extended inputFactor;         // to the internal unit
  Extended lowest;              // accepted known values, internal unit
  Extended highest;
  SaturationFunction f;
  bool increasing;
  Output output;
};

namespace {

constexpr SolvedKind kEntpBW{kEnthalpyBWName,
                             kUnitKJPerKg,
                             kUnitKcalPerKg,
                             "",
                             2,
                             7,
                             3,
                             kUnitKcalPerKg,
                             kKilojoulesPerKilocalorie,
                             1.06L,
                             1875.34L,
                             EnthalpyBW,
                             true,
                             SolvedKind::Output::DividedByFactor};
constexpr SolvedKind kEntpSS{kEnthalpySSName,
                             kUnitKJPerKg,
                             kUnitKcalPerKg,
                             "",
                             2,
                             7,
                             3,
                             kUnitKcalPerKg,
                             kKilojoulesPerKilocalorie,
                             2508.0L,
                             2770.0L,
                             EnthalpySS,
                             true,
                             SolvedKind::Output::DividedByFactor};
constexpr SolvedKind kHeatSat{kLatentHeatName,
                              kUnitKJPerKg,
                              kUnitKcalPerKg,
                              "",
                              2,
                              7,
                              3,
                              kUnitKcalPerKg,
                              kKilojoulesPerKilocalorie,
                              560.0L,
                              2484.407L,
                              LatentHeat,
                              false,
                              SolvedKind::Output::DividedByFactor};
constexpr SolvedKind kEntrpBW{kEntropyBWName,
                              kUnitKJPerKgK,
                              kUnitKcalPerKgC,
                              "",
                              2,
                              5,
                              4,
                              kUnitKcalPerKgC,
                              kKilojoulesPerKilocalorie,
                              0.0369L,
                              4.104L,
                              EntropyBW,
                              true,
                              SolvedKind::Output::TimesEntropyFactor};
constexpr SolvedKind kEntrpSS{kEntropySSName,
                              kUnitKJPerKgK,
                              kUnitKcalPerKgC,
                              "",
                              2,
                              5,
                              4,
                              kUnitKcalPerKgC,
                              kKilojoulesPerKilocalorie,
                              4.859L,
                              8.9794465L,
                              EntropySS,
                              false,
                              SolvedKind::Output::TimesEntropyFactor};
// The volumes offer "куб.м/кг" as both their SI and technical unit.
constexpr SolvedKind kVolumeBW{kVolumeBWName,
                               kUnitM3PerKg,
                               kUnitM3PerKg,
                               kUnitCm3PerG,
                               3,
                               8,
                               7,
                               kUnitCm3PerG,
                               kCubicMetresPerLitre,
                               0.000999L,
                               0.0028L,
                               SpecificVolumeBW,
                               true,
                               SolvedKind::Output::Unconverted};
constexpr SolvedKind kVolumeSS{kVolumeSSName,
                               kUnitM3PerKg,
                               kUnitM3PerKg,
                               kUnitCm3PerG,
                               2,
                               8,
                               7,
                               kUnitCm3PerG,
                               kCubicMetresPerLitre,
                               0.00569L,
                               200.0L,
                               SpecificVolumeSS,
                               false,
                               SolvedKind::Output::Unconverted};

Extended InputFactor(const SolvedKind& kind, const std::string& unit) {
  return unit == kind.factorUnit ? kind.inputFactor : 1.0L;
}

// x typed in `unit`, in the internal unit.
double Internal(const SolvedKind& kind, double x, const std::string& unit) {
  return static_cast<double>(x * InputFactor(kind, unit));
}

// The range check of a value x typed in `unit`, before any saturation state is looked for.
bool Accepted(const SolvedKind& kind, double x, const std::string& unit) {
  const double v = Internal(kind, x, unit);
  return !(v < kind.lowest || v > kind.highest);
}

}  // namespace

TSolvedProperty::TSolvedProperty(const SolvedKind& kind) : kind_(kind) {
  Name = kind.name;
  Units = {std::string(kind.si), std::string(kind.technical), std::string(kind.third), "", ""};
  UnitCount = kind.unitCount;
  Precision = kind.precision;
  Digits = kind.digits;
}

bool TSolvedProperty::GetPressure(double x, double& p) {
  if (!Accepted(kind_, x, InUnit)) return false;
  const std::optional<double> pressure =
      SolvePressure(kind_.increasing, kind_.f, Internal(kind_, x, InUnit));
  if (!pressure) return false;
  p = *pressure;
  return true;
}

std::optional<std::pair<double, double>> TSolvedProperty::AcceptedBounds(
    const std::string& unit) const {
  const Extended factor = InputFactor(kind_, unit);
  return AcceptedEdges([this, &unit](double x) { return Accepted(kind_, x, unit); },
                       static_cast<double>(kind_.lowest / factor),
                       static_cast<double>(kind_.highest / factor));
}

void TSolvedProperty::CalcValue(double p) { Value = OutputValue(kind_.f(p)); }

double TSolvedProperty::OutputValue(double y) const {
  const bool technical = OutUnit == kind_.factorUnit;
  switch (kind_.output) {
    case SolvedKind::Output::DividedByFactor:
      return technical ? static_cast<double>(y / kind_.inputFactor) : y;
    case SolvedKind::Output::TimesEntropyFactor:
      return technical ? static_cast<double>(y * kEntropyOutputFactor) : y;
    case SolvedKind::Output::Unconverted:
      break;
  }
  return y;
}

double TSolvedProperty::ConvertValue(const std::string& newUnit, const std::string& oldUnit,
                                     double x) {
  const double internal = static_cast<double>(x * InputFactor(kind_, oldUnit));
  return static_cast<double>(internal / InputFactor(kind_, newUnit));
}

TEntpBW::TEntpBW() : TSolvedProperty(kEntpBW) {}
TEntpSS::TEntpSS() : TSolvedProperty(kEntpSS) {}
THeatSat::THeatSat() : TSolvedProperty(kHeatSat) {}
TEntrpBW::TEntrpBW() : TSolvedProperty(kEntrpBW) {}
TEntrpSS::TEntrpSS() : TSolvedProperty(kEntrpSS) {}
TVolumeBW::TVolumeBW() : TSolvedProperty(kVolumeBW) {}
TVolumeSS::TVolumeSS() : TSolvedProperty(kVolumeSS) {}

}  // namespace mirelt
