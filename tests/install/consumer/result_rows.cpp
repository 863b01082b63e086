#include <cstdio>

#include "calculation/calculation.h"

// The rows of the results table for a known saturation temperature of 100 °C.
int main() {
  mirelt::CreatePropertyObjects();
  for (const mirelt::PropertyEntry& entry : *mirelt::PropertyList) {
    entry.Object->Show = true;
    entry.Object->InUnit = entry.Object->GetUnit(2);
    entry.Object->OutUnit = entry.Object->GetUnit(1);
  }
  const mirelt::CalcOutcome outcome = mirelt::CalculateRows(1, "Температура", "100", '.');
  for (const mirelt::ResultRow& row : outcome.Rows) {
    std::printf("%s | %s | %s\n", row.Name.c_str(), row.ValueText.c_str(), row.OutUnit.c_str());
  }
  mirelt::ReleasePropertyObjects();
  return outcome.Error ? 1 : 0;
}
