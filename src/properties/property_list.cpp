#include <array>
#include <memory>

#include "properties/properties.h"

namespace mirelt {

TPropertyList* PropertyList = nullptr;
TPropertyList* AdditionalPropertyList = nullptr;
std::string ErrorMsg;
int UnitSystem = 0;
bool SoundOn = false;

namespace {

// The nine objects in their order of creation, which is also the order they are freed in.
std::array<std::unique_ptr<TSWProperty>, 9> Objects;
// The ten computed for the results only, in row order.
std::array<std::unique_ptr<TSWProperty>, 10> AdditionalObjects;
// Both lists, one after the other.
TPropertyList ResultProperties;

enum CreationOrder {
  kTempSat,
  kPresSat,
  kEntpBW,
  kEntpSS,
  kEntrpBW,
  kEntrpSS,
  kVolumeBW,
  kVolumeSS,
  kHeatSat
};

}  // namespace

void CreatePropertyObjects() {
  PropertyList = new TPropertyList;
  Objects[kTempSat] = std::make_unique<TTempSat>();
  Objects[kPresSat] = std::make_unique<TPresSat>();
  Objects[kEntpBW] = std::make_unique<TEntpBW>();
  Objects[kEntpSS] = std::make_unique<TEntpSS>();
  Objects[kEntrpBW] = std::make_unique<TEntrpBW>();
  Objects[kEntrpSS] = std::make_unique<TEntrpSS>();
  Objects[kVolumeBW] = std::make_unique<TVolumeBW>();
  Objects[kVolumeSS] = std::make_unique<TVolumeSS>();
  Objects[kHeatSat] = std::make_unique<THeatSat>();
  for (const CreationOrder kind :
       {kPresSat, kTempSat, kEntpBW, kEntpSS, kEntrpBW, kEntrpSS, kVolumeBW, kVolumeSS, kHeatSat}) {
    PropertyList->push_back({Objects[kind]->Name, Objects[kind].get()});
  }

  AdditionalPropertyList = new TPropertyList;
  AdditionalObjects = {std::make_unique<TWeightBW>(),   std::make_unique<TWeightSS>(),
                       std::make_unique<TCondBW>(),     std::make_unique<TCondSS>(),
                       std::make_unique<TViscBW>(),     std::make_unique<TViscSS>(),
                       std::make_unique<THeatCapBW>(),  std::make_unique<THeatCapPSS>(),
                       std::make_unique<THeatCapVSS>(), std::make_unique<TTension>()};
  for (const auto& object : AdditionalObjects) {
    AdditionalPropertyList->push_back({object->Name, object.get()});
  }
  ResultProperties = *PropertyList;
  ResultProperties.insert(ResultProperties.end(), AdditionalPropertyList->begin(),
                          AdditionalPropertyList->end());
}

void ReleasePropertyObjects() {
  delete PropertyList;
  PropertyList = nullptr;
  delete AdditionalPropertyList;
  AdditionalPropertyList = nullptr;
  ResultProperties.clear();
  for (auto& object : Objects) object.reset();
  for (auto& object : AdditionalObjects) object.reset();
}

const TPropertyList& ResultPropertyList() { return ResultProperties; }

}  // namespace mirelt
