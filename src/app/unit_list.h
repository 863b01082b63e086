#pragma once

#include <QComboBox>

#include "app/gui_text.h"
#include "properties/properties.h"

namespace mirelt {

// The units a property offers, in its order, selecting the first.
inline void FillUnitList(QComboBox* list, const TSWProperty& property) {
  list->clear();
  for (int unit = 1; unit <= property.UnitCount; ++unit)
    list->addItem(ToQt(property.GetUnit(unit)));
}

}  // namespace mirelt
