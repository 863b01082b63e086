#include "diagram/shown_values.h"

#include "properties/properties.h"

namespace mirelt {

double ShownTemperature(Extended T, int unitSystem) {
  return static_cast<double>(unitSystem == 1 ? T - 273.15L : T);
}

double ShownEntropy(double s, int unitSystem) {
  return KindInUnitSystem<TEntrpBW>(unitSystem).OutputValue(s);
}

double ShownEnthalpy(double h, int unitSystem) {
  return KindInUnitSystem<TEntpBW>(unitSystem).OutputValue(h);
}

DiagramPoint ShownPoint(double s, double T, double h, int unitSystem) {
  return {ShownEntropy(s, unitSystem), ShownTemperature(T, unitSystem),
          ShownEnthalpy(h, unitSystem)};
}

}  // namespace mirelt
