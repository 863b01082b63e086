#include "calculation/calculation.h"
#include "equations/equations.h"

namespace mirelt {
namespace {

// Region 4 gives these from the saturation pressure or temperature alone.
bool OfTheSaturationLine(const TSWProperty& property) {
  return dynamic_cast<const TPresSat*>(&property) || dynamic_cast<const TTempSat*>(&property) ||
         dynamic_cast<const TTension*>(&property);
}

}  // namespace

bool IsExtrapolated(double p, const TSWProperty& known, const TSWProperty& row) {
  return BeyondRegions1And2(p) && !(OfTheSaturationLine(known) && OfTheSaturationLine(row));
}

}  // namespace mirelt
