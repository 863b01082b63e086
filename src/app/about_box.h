#pragma once

#include "app/fixed_dialog.h"
#include "platform/memory_status.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace mirelt {

// "О программе": the program's subject and version and two figures of the machine's memory,
// taken when the window is created.
class TAboutBox : public TNoCancelDialog {
 public:
  explicit TAboutBox(QWidget* owner, const MemoryStatus& memory = CurrentMemoryStatus());

  QPlainTextEdit* Memo1;
  QLabel* StaticText3;
  QLabel* StaticText2;
  QFrame* Bevel1;
  QLabel* Label3;
  QLabel* Label1;
  QLabel* PhysMem;
  QLabel* Label4;
  QLabel* FreeRes;
  QPushButton* Button1;

 private:
  // Writes the memory figures into PhysMem and FreeRes.
  void FormCreate(const MemoryStatus& memory);
};

}  // namespace mirelt
