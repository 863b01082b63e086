#pragma once

// The nine saturation properties: each knows its name, its units, the range of values it
// accepts as the known one, how to reach the saturation pressure from such a value, and how
// to compute itself at a saturation pressure.
//
// Internal units: pressure in MPa, temperature in K, enthalpy and latent heat in kJ/kg,
// entropy in kJ/(kg·K), specific volume in m³/kg. All conversions from and to the user's
// units happen inside the objects.
//
// The objects and the globals below are shared state: one thread at a time.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "properties/property_texts.h"

namespace mirelt {

class TSWProperty {
 public:
  virtual ~TSWProperty() = default;

  std::string Name;
  double Value = 0;                  // the last CalcValue result, in OutUnit
  std::array<std::string, 5> Units;  // entries 1 to 5: SI, technical, further input units
  std::string InUnit;                // unit of the typed known value
  std::string OutUnit;               // unit of Value
  std::int32_t UnitCount = 0;        // how many of Units the unit list offers
  bool Show = false;
  std::int32_t Precision = 0;  // significant digits of the shown value
  std::int32_t Digits = 0;     // decimals of the shown value

  // Computes the property at saturation pressure p (MPa) into Value, in OutUnit.
  virtual void CalcValue(double p) = 0;
  // The saturation pressure (MPa) for known value x in InUnit; false when x is outside the
  // accepted range or no saturation state has that value.
  virtual bool GetPressure(double x, double& p) = 0;
  // x typed in oldUnit, expressed in newUnit.
  virtual double ConvertValue(const std::string& newUnit, const std::string& oldUnit, double x) = 0;
  // The smallest and largest values in `unit` that the range check of GetPressure lets
  // through (one between them may still have no saturation state); none for a property that
  // is never known.
  virtual std::optional<std::pair<double, double>> AcceptedBounds(
      const std::string& unit) const = 0;

  // Entry `index` (1 to 5) of Units.
  const std::string& GetUnit(int index) const { return Units[index - 1]; }
};

class TPresSat final : public TSWProperty {
 public:
  TPresSat();
  void CalcValue(double p) override;
  bool GetPressure(double x, double& p) override;
  double ConvertValue(const std::string& newUnit, const std::string& oldUnit, double x) override;
  std::optional<std::pair<double, double>> AcceptedBounds(const std::string& unit) const override;
};

class TTempSat final : public TSWProperty {
 public:
  TTempSat();
  void CalcValue(double p) override;
  bool GetPressure(double x, double& p) override;
  // The previous unit alone decides: from "К" it subtracts 273.15, from anything else it
  // adds it. Callers pass two different units.
  double ConvertValue(const std::string& newUnit, const std::string& oldUnit, double x) override;
  std::optional<std::pair<double, double>> AcceptedBounds(const std::string& unit) const override;
};

struct SolvedKind;  // the constants of one caloric or volumetric kind

// A property whose known value is turned into the saturation pressure by bisection.
class TSolvedProperty : public TSWProperty {
 public:
  void CalcValue(double p) override;
  bool GetPressure(double x, double& p) override;
  double ConvertValue(const std::string& newUnit, const std::string& oldUnit, double x) override;
  std::optional<std::pair<double, double>> AcceptedBounds(const std::string& unit) const override;
  // A value of this kind in the internal unit, expressed in OutUnit as CalcValue shows it.
  double OutputValue(double y) const;

 protected:
  explicit TSolvedProperty(const SolvedKind& kind);

 private:
  const SolvedKind& kind_;
};

class TEntpBW final : public TSolvedProperty {
 public:
  TEntpBW();
};
class TEntpSS final : public TSolvedProperty {
 public:
  TEntpSS();
};
class THeatSat final : public TSolvedProperty {
 public:
  THeatSat();
};
class TEntrpBW final : public TSolvedProperty {
 public:
  TEntrpBW();
};
class TEntrpSS final : public TSolvedProperty {
 public:
  TEntrpSS();
};
class TVolumeBW final : public TSolvedProperty {
 public:
  TVolumeBW();
};
class TVolumeSS final : public TSolvedProperty {
 public:
  TVolumeSS();
};

struct AdditionalKind;  // the constants of one property computed for the results only

// A property computed for the results only: heat capacities, transport properties, specific
// weights, surface tension. It is never the known property.
class TAdditionalProperty : public TSWProperty {
 public:
  // Value in OutUnit; Digits too, since the two unit systems need different decimals.
  void CalcValue(double p) override;
  // No value of it is typed: never a saturation pressure.
  bool GetPressure(double x, double& p) override;
  // Never typed, so never converted: x as it is.
  double ConvertValue(const std::string& newUnit, const std::string& oldUnit, double x) override;
  // Never known: none.
  std::optional<std::pair<double, double>> AcceptedBounds(const std::string& unit) const override;

 protected:
  explicit TAdditionalProperty(const AdditionalKind& kind);

 private:
  const AdditionalKind& kind_;
};

class TWeightBW final : public TAdditionalProperty {
 public:
  TWeightBW();
};
class TWeightSS final : public TAdditionalProperty {
 public:
  TWeightSS();
};
class TCondBW final : public TAdditionalProperty {
 public:
  TCondBW();
};
class TCondSS final : public TAdditionalProperty {
 public:
  TCondSS();
};
class TViscBW final : public TAdditionalProperty {
 public:
  TViscBW();
};
class TViscSS final : public TAdditionalProperty {
 public:
  TViscSS();
};
class THeatCapBW final : public TAdditionalProperty {
 public:
  THeatCapBW();
};
class THeatCapPSS final : public TAdditionalProperty {
 public:
  THeatCapPSS();
};
class THeatCapVSS final : public TAdditionalProperty {
 public:
  THeatCapVSS();
};
class TTension final : public TAdditionalProperty {
 public:
  TTension();
};

struct PropertyEntry {
  std::string Name;
  TSWProperty* Object;
};

// The properties in the order of the list of known properties and of the result rows:
// pressure, temperature, enthalpy, entropy and volume of boiling water and of steam (each
// water first), latent heat. It refers to the objects and does not own them.
using TPropertyList = std::vector<PropertyEntry>;

extern TPropertyList* PropertyList;  // null before CreatePropertyObjects
// The ten properties computed for the results only, in the order of their rows after those of
// PropertyList: specific weight, thermal conductivity and viscosity of water and of steam,
// heat capacity of water, isobaric and isochoric heat capacity of steam, surface tension.
extern TPropertyList* AdditionalPropertyList;  // null before CreatePropertyObjects
extern std::string ErrorMsg;                   // the message of the latest error report
extern int UnitSystem;                         // output units: 0 SI, 1 technical
extern bool SoundOn;                           // beep before an error report

// Creates the nineteen objects, PropertyList and AdditionalPropertyList.
void CreatePropertyObjects();
// Frees the lists, then the objects.
void ReleasePropertyObjects();
// Every property that can have a result row, in row order: PropertyList, then
// AdditionalPropertyList.
const TPropertyList& ResultPropertyList();

// An object of its own of a kind, showing its values in a unit system (0 SI, 1 technical):
// its conversions without touching the shared objects.
template <typename Kind>
Kind KindInUnitSystem(int unitSystem) {
  Kind kind;
  kind.OutUnit = kind.GetUnit(unitSystem + 1);
  return kind;
}

// The range of values to type for property `name` in `unit`, as the value box's hint shows
// it; empty for a pair without a hint.
std::string RangeHint(const std::string& name, const std::string& unit);

}  // namespace mirelt
