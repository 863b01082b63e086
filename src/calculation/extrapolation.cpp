#include "calculation/calculation.h"

namespace mirelt {
namespace {

// Region 4 gives these from the saturation pressure or temperature alone.
bool OfTheSaturationLine(const TSWProperty& property) {
  return dynamic_cast<const TPresSat*>(&property) || dynamic_cast<const TTempSat*>(&property) ||
         dynamic_cast<const TTension*>(&property);
}

}  // namespace

bool RestsOnRegions1And2(const TSWProperty& known, const TSWProperty& row) {
  return !(OfTheSaturationLine(known) && OfTheSaturationLine(row));
}

}  // namespace mirelt
