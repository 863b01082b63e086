#pragma once

#include "app/fixed_dialog.h"

namespace mirelt {

// "КОНТРОЛЬНЫЕ ЗНАЧЕНИЯ": the fixed verification values of the saturation line.
class TTestForm : public TNoCancelDialog {
 public:
  explicit TTestForm(QWidget* owner);
};

}  // namespace mirelt
