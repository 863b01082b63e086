#pragma once

#include <QComboBox>

#include "app/gui_text.h"
#include "state_rows/state_rows.h"

namespace mirelt {

// The units a quantity of a state may be typed in, the default first and selected.
inline void FillUnitList(QComboBox* list, StateQuantity quantity) {
  list->clear();
  for (const std::string_view unit : QuantityUnits(quantity)) list->addItem(ToQt(unit));
}

}  // namespace mirelt
