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

// Each test gets the nine objects fresh, as start-up creates them.
class PropertyObjectsFixture : public ::testing::Test {
 protected:
  void SetUp() override { CreatePropertyObjects(); }
  void TearDown() override { ReleasePropertyObjects(); }
  static TSWProperty& At(PropertyIndex index) { return *(*PropertyList)[index].Object; }
};

}  // namespace mirelt
