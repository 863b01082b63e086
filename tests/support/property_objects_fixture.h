#pragma once

#include <gtest/gtest.h>

#include "properties/properties.h"

namespace mirelt {

// Positions in PropertyList.
enum PropertyIndex {
  kPressure,
  kTemperature,
  kEntpBW,
  kEntpSS,
  kEntrpBW,
  kEntrpSS,
  kVolumeBW,
  kVolumeSS,
  kHeatSat
};

// The objects as the main window sets them at start-up without a settings file: the nine
// basic properties shown and the ten additional ones not, SI output units, each known value
// typed in the property's first unit.
inline void SetAsTheWindowStarts() {
  for (const PropertyEntry& entry : *PropertyList) {
    entry.Object->Show = true;
    entry.Object->InUnit = entry.Object->GetUnit(1);
  }
  for (const PropertyEntry& entry : ResultPropertyList()) {
    entry.Object->OutUnit = entry.Object->GetUnit(1);
  }
}

// Each test gets the objects fresh, as start-up creates them.
class PropertyObjectsFixture : public ::testing::Test {
 protected:
  void SetUp() override { CreatePropertyObjects(); }
  void TearDown() override { ReleasePropertyObjects(); }
  static TSWProperty& At(PropertyIndex index) { return *(*PropertyList)[index].Object; }
};

}  // namespace mirelt
