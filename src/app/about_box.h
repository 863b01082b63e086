#pragma once

#include "app/fixed_dialog.h"
#include "platform/memory_status.h"

namespace mirelt {

// "О программе": the program's subject and version and two figures of the machine's memory,
// taken when the window is created.
class TAboutBox : public TNoCancelDialog {
 public:
  explicit TAboutBox(QWidget* owner, const MemoryStatus& memory = CurrentMemoryStatus());
};

}  // namespace mirelt
