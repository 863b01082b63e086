#pragma once

#include "app/fixed_dialog.h"

class QPushButton;

namespace mirelt {

// "КОНТРОЛЬНЫЕ ЗНАЧЕНИЯ": the fixed verification values of the saturation line.
class TTestForm : public TNoCancelDialog {
 public:
  explicit TTestForm(QWidget* owner);

  // Closes the window: the default button and the only control that takes the focus.
  QPushButton* Button1;
};

}  // namespace mirelt
