#include <algorithm>
#include <array>
#include <cmath>

#include "properties/properties.h"
#include "properties/technical_scales.h"
#include "state_rows/number_digits.h"
#include "state_rows/state_rows.h"
#include "wet_steam/wet_steam.h"

namespace mirelt {
namespace {

constexpr std::string_view kUnitKgPerM3 = "кг/куб.м";
constexpr std::string_view kUnitMPerS = "м/с";
constexpr std::string_view kUnitMm2PerS = "кв.мм/с";

// What a row's value is computed from.
struct RowInput {
  const State& state;
  const Transport& transport;  // zeros for wet steam, whose rows of it are left out
  bool technical;
};

// The unit system's unit of a kind of the main window: 1 SI, 2 technical.
template <typename Kind>
Kind KindOf(const RowInput& in) {
  return KindInUnitSystem<Kind>(in.technical ? 1 : 0);
}

double Pressure(const RowInput& in) {
  auto kind = KindOf<TPresSat>(in);
  kind.CalcValue(in.state.pressure);
  return kind.Value;
}
double Temperature(const RowInput& in) {
  const double T = in.state.temperature;
  return in.technical
             ? TTempSat().ConvertValue(std::string(kUnitCelsius), std::string(kUnitKelvin), T)
             : T;
}
double Dryness(const RowInput& in) { return in.state.dryness; }
double Enthalpy(const RowInput& in) { return KindOf<TEntpBW>(in).OutputValue(in.state.enthalpy); }
double Entropy(const RowInput& in) { return KindOf<TEntrpBW>(in).OutputValue(in.state.entropy); }
double Volume(const RowInput& in) { return in.state.volume; }
double Density(const RowInput& in) { return in.state.density; }
double InternalEnergy(const RowInput& in) {
  return KindOf<TEntpBW>(in).OutputValue(in.state.internalEnergy);
}
double Technical(const RowInput& in, double value, const Scale& scale) {
  return in.technical ? Scaled(value, scale) : value;
}
double IsobaricHeatCapacity(const RowInput& in) {
  return Technical(in, in.state.isobaricHeatCapacity, kHeatCapacityTechnical);
}
double IsochoricHeatCapacity(const RowInput& in) {
  return Technical(in, in.state.isochoricHeatCapacity, kHeatCapacityTechnical);
}
double SpeedOfSound(const RowInput& in) { return in.state.speedOfSound; }
double Viscosity(const RowInput& in) {
  return Technical(in, in.transport.viscosity, kViscosityTechnical);
}
double Conductivity(const RowInput& in) {
  return Technical(in, in.transport.thermalConductivity, kConductivityTechnical);
}
double KinematicViscosity(const RowInput& in) { return in.transport.kinematicViscosity; }
double Diffusivity(const RowInput& in) { return in.transport.thermalDiffusivity; }
double Prandtl(const RowInput& in) { return in.transport.prandtl; }

// Which states have the row.
enum class Rows { kEvery, kWetOnly, kSinglePhaseOnly };

struct RowKind {
  std::string_view key;
  std::string_view name;
  std::string_view si;
  std::string_view technical;
  // Decimals at least; more where a small value needs them for five significant digits.
  int siDecimals;
  int technicalDecimals;
  double (*value)(const RowInput&);
  Rows rows;
};

// The decimals follow the main window's kinds where one shows the same quantity (h and u as
// the enthalpies, s, v, c_p and c_v, μ and λ as those of steam, x as the wet-steam window);
// the pressure is typed, and 6 decimals show it to the pascal; the temperature is shown to the
// millikelvin, finer than the backward equations are consistent; ρ to 3 decimals shows a
// water's 7 significant digits as v does; w, ν, a and Pr keep about 6 significant digits.
constexpr RowKind kPhase{"phase", "Состояние", "", "", 0, 0, nullptr, Rows::kEvery};
constexpr RowKind kRowKinds[] = {
    {"p", kPressureName, kUnitMPa, kUnitAtm, 6, 6, Pressure, Rows::kEvery},
    {"T", kTemperatureName, kUnitKelvin, kUnitCelsius, 3, 3, Temperature, Rows::kEvery},
    {"x", kDrynessName, "", "", 4, 4, Dryness, Rows::kWetOnly},
    {"h", "Энтальпия", kUnitKJPerKg, kUnitKcalPerKg, 3, 3, Enthalpy, Rows::kEvery},
    {"s", "Энтропия", kUnitKJPerKgK, kUnitKcalPerKgC, 4, 4, Entropy, Rows::kEvery},
    {"v", "Удельный объем", kUnitM3PerKg, kUnitM3PerKg, 7, 7, Volume, Rows::kEvery},
    {"rho", "Плотность", kUnitKgPerM3, kUnitKgPerM3, 3, 3, Density, Rows::kEvery},
    {"u", "Внутренняя энергия", kUnitKJPerKg, kUnitKcalPerKg, 3, 3, InternalEnergy, Rows::kEvery},
    {"cp", "Изобарная теплоемкость", kUnitKJPerKgK, kUnitKcalPerKgC, 4, 4, IsobaricHeatCapacity,
     Rows::kSinglePhaseOnly},
    {"cv", "Изохорная теплоемкость", kUnitKJPerKgK, kUnitKcalPerKgC, 4, 4, IsochoricHeatCapacity,
     Rows::kSinglePhaseOnly},
    {"w", "Скорость звука", kUnitMPerS, kUnitMPerS, 2, 2, SpeedOfSound, Rows::kSinglePhaseOnly},
    {"mu", "Вязкость", kUnitMicroPaS, kUnitKgfSPerM2, 3, 10, Viscosity, Rows::kSinglePhaseOnly},
    {"k", "Теплопроводность", kUnitWPerMK, kUnitKcalPerMHC, 5, 5, Conductivity,
     Rows::kSinglePhaseOnly},
    {"nu", "Кинематическая вязкость", kUnitMm2PerS, kUnitMm2PerS, 4, 4, KinematicViscosity,
     Rows::kSinglePhaseOnly},
    {"a", "Температуропроводность", kUnitMm2PerS, kUnitMm2PerS, 4, 4, Diffusivity,
     Rows::kSinglePhaseOnly},
    {"pr", "Число Прандтля", "", "", 4, 4, Prandtl, Rows::kSinglePhaseOnly},
};

// The rows that rest on the viscosity and thermal conductivity.
constexpr std::string_view kTransportKeys[] = {"mu", "k", "nu", "a", "pr"};

constexpr std::array<std::string_view, std::size(kRowKinds) + 1> kKeys = [] {
  std::array<std::string_view, std::size(kRowKinds) + 1> keys{kPhase.key};
  for (std::size_t i = 0; i < std::size(kRowKinds); ++i) keys[i + 1] = kRowKinds[i].key;
  return keys;
}();

bool HasRow(const RowKind& kind, bool wet) {
  switch (kind.rows) {
    case Rows::kWetOnly:
      return wet;
    case Rows::kSinglePhaseOnly:
      return !wet;
    case Rows::kEvery:
      break;
  }
  return true;
}

}  // namespace

std::string_view PhaseText(Phase phase) {
  switch (phase) {
    case Phase::kWater:
      return "вода";
    case Phase::kSteam:
      return "перегретый пар";
    case Phase::kSupercritical:
      return "сверхкритическая область";
    case Phase::kWetSteam:
      break;
  }
  return "влажный пар";
}

std::span<const std::string_view> StateRowKeys() { return kKeys; }

bool RestsOnTransport(std::string_view key) {
  return std::ranges::find(kTransportKeys, key) != std::end(kTransportKeys);
}

std::string TransportExtrapolatedNote(char decimalSeparator) {
  return std::string("выше 1173") + decimalSeparator +
         "15 К вязкость и теплопроводность экстраполированы, точность ниже";
}

std::string_view StateRowName(std::string_view key) {
  if (key == kPhase.key) return kPhase.name;
  for (const RowKind& kind : kRowKinds) {
    if (kind.key == key) return kind.name;
  }
  return {};
}

std::string_view StateRowUnit(std::string_view key, int unitSystem) {
  for (const RowKind& kind : kRowKinds) {
    if (kind.key == key) return unitSystem == 1 ? kind.technical : kind.si;
  }
  return {};
}

std::vector<StateRow> StateRows(const State& state, const std::optional<Transport>& transport,
                                int unitSystem, char decimalSeparator) {
  const bool wet = state.phase == Phase::kWetSteam;
  const Transport none;
  const RowInput in{state, transport ? *transport : none, unitSystem == 1};
  std::vector<StateRow> rows{
      {kPhase.key, kPhase.name, std::string(PhaseText(state.phase)), "", std::nullopt}};
  for (const RowKind& kind : kRowKinds) {
    if (!HasRow(kind, wet)) continue;
    const double value = kind.value(in);
    const int decimals = in.technical ? kind.technicalDecimals : kind.siDecimals;
    rows.push_back({kind.key, kind.name, ShownNumber(value, decimals, decimalSeparator),
                    in.technical ? kind.technical : kind.si, value});
  }
  return rows;
}

}  // namespace mirelt
