#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace mirelt {

// The modal error window: a red disc with a white cross, the message and "OK".
// Where the error window opens: the main window's in the centre of the screen, that of a
// window beside it over that window, where the value was typed.
enum class ErrorPlace { kScreenCentre, kOverOwner };

class TErrorBox : public QDialog {
  Q_OBJECT

 public:
  explicit TErrorBox(QWidget* owner, ErrorPlace place = ErrorPlace::kScreenCentre);

  QLabel* Image1;
  QPlainTextEdit* MemoMsg;
  QPushButton* Button1;

 private:
  // Fills MemoMsg with ErrorMsg.
  void FormCreate();
};

// Shows ErrorMsg in a modal error window owned by `owner`, after the beep when sound is on.
void ShowError(QWidget* owner, ErrorPlace place = ErrorPlace::kScreenCentre);

}  // namespace mirelt
