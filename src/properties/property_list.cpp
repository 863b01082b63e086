#include <array>
#include <memory>

#include "properties/properties.h"

namespace mirelt {

TPropertyList* PropertyList = nullptr;
std::string ErrorMsg;
int UnitSystem = 0;
bool SoundOn = false;

namespace {

// The nine objects in their order of creation, which is also the order they are freed in.
std::array<std::unique_ptr<TSWProperty>, 9> Objects;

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
}

void ReleasePropertyObjects() {
  delete PropertyList;
  PropertyList = nullptr;
  for (auto& object : Objects) object.reset();
}

}  // namespace mirelt
