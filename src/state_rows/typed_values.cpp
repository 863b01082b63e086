#include "state_rows/typed_values.h"

#include <array>

#include "calculation/calculation.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

constexpr std::array kPressureUnits{kUnitMPa, kUnitAtm, kUnitPa, kUnitBar};
constexpr std::array kTemperatureUnits{kUnitKelvin, kUnitCelsius};
constexpr std::array kEnthalpyUnits{kUnitKJPerKg, kUnitKcalPerKg};
constexpr std::array kEntropyUnits{kUnitKJPerKgK, kUnitKcalPerKgC};

// The conversion of a kind of the main window, on an object of this call's own.
template <typename Kind>
double ConvertedBy(const std::string& to, const std::string& from, double x) {
  // The temperature's conversion moves any value: same units convert nothing.
  return to == from ? x : Kind().ConvertValue(to, from, x);
}

double Converted(StateQuantity quantity, const std::string& to, const std::string& from, double x) {
  switch (quantity) {
    case StateQuantity::kPressure:
      return ConvertedBy<TPresSat>(to, from, x);
    case StateQuantity::kTemperature:
      return ConvertedBy<TTempSat>(to, from, x);
    case StateQuantity::kEnthalpy:
      return ConvertedBy<TEntpBW>(to, from, x);
    case StateQuantity::kEntropy:
      break;
  }
  return ConvertedBy<TEntrpBW>(to, from, x);
}

std::string InternalUnit(StateQuantity quantity) {
  return std::string(QuantityUnits(quantity).front());
}

}  // namespace

std::string_view QuantityName(StateQuantity quantity) {
  switch (quantity) {
    case StateQuantity::kPressure:
      return StateRowName("p");
    case StateQuantity::kTemperature:
      return StateRowName("T");
    case StateQuantity::kEnthalpy:
      return StateRowName("h");
    case StateQuantity::kEntropy:
      break;
  }
  return StateRowName("s");
}

std::span<const std::string_view> QuantityUnits(StateQuantity quantity) {
  switch (quantity) {
    case StateQuantity::kPressure:
      return kPressureUnits;
    case StateQuantity::kTemperature:
      return kTemperatureUnits;
    case StateQuantity::kEnthalpy:
      return kEnthalpyUnits;
    case StateQuantity::kEntropy:
      break;
  }
  return kEntropyUnits;
}

StateQuantity RefusedQuantity(const Refusal& refusal) {
  switch (refusal.value) {
    case RefusedValue::kPressure:
      return StateQuantity::kPressure;
    case RefusedValue::kTemperature:
      return StateQuantity::kTemperature;
    case RefusedValue::kEnthalpy:
      return StateQuantity::kEnthalpy;
    case RefusedValue::kEntropy:
      break;
  }
  return StateQuantity::kEntropy;
}

double InternalValue(StateQuantity quantity, double typed, const std::string& unit) {
  return Converted(quantity, InternalUnit(quantity), unit, typed);
}

double ValueInUnit(StateQuantity quantity, double internal, const std::string& unit) {
  return Converted(quantity, unit, InternalUnit(quantity), internal);
}

TypedValue ReadTypedValue(StateQuantity quantity, std::string_view text, const std::string& unit,
                          char decimalSeparator) {
  if (text.empty()) return {kNoValueMessage, 0};
  Extended typed = 0;
  try {
    typed = StrToFloat(text, decimalSeparator);
  } catch (const EConvertError&) {
    return {kNotANumberMessage, 0};
  }
  // Rounded to a double first, as the main window reads its box.
  return {std::nullopt, InternalValue(quantity, static_cast<double>(typed), unit)};
}

}  // namespace mirelt
