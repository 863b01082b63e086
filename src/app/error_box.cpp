#include "app/error_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <memory>

#include "app/beep.h"
#include "app/fixed_dialog.h"
#include "app/fonts.h"
#include "app/gui_text.h"
#include "app/window_placement.h"
#include "properties/properties.h"

namespace mirelt {

TErrorBox::TErrorBox(QWidget* owner, ErrorPlace place) : QDialog(owner, kFixedDialogFlags) {
  setObjectName(QStringLiteral("ErrorBox"));
  setWindowTitle(QStringLiteral("Ошибка"));
  setFont(SansSerif(11));
  setFixedSize(386, 85);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(8, 8, 33, 33);
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
  Image1->setAccessibleName(QStringLiteral("Ошибка"));

  MemoMsg = new QPlainTextEdit(this);
  MemoMsg->setObjectName(QStringLiteral("MemoMsg"));
  MemoMsg->setGeometry(56, 8, 321, 41);
  MemoMsg->setFrameStyle(QFrame::NoFrame);
  MemoMsg->setReadOnly(true);
  MemoMsg->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  MemoMsg->setFont(SansSerif(13));
  MemoMsg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoMsg->viewport()->setAutoFillBackground(false);  // the dialog face shows through
  MemoMsg->document()->setDocumentMargin(0);
  MemoMsg->setAccessibleName(QStringLiteral("MemoMsg"));

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(296, 56, 80, 25);
  Button1->setDefault(true);
  Button1->setAccessibleName(QStringLiteral("OK"));
  connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

  // OK first: it has the focus when the window opens, so Enter or the space bar presses it.
  setTabOrder(Button1, MemoMsg);
  Button1->setFocus();

  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();
  if (owner && place == ErrorPlace::kOverOwner) {
    move(InsideScreen(owner->frameGeometry().center() - rect().center(), size(), area));
  } else {
    move(area.center() - rect().center());
  }

  FormCreate();
}

void TErrorBox::FormCreate() {
  MemoMsg->clear();
  MemoMsg->setPlainText(ToQt(ErrorMsg));
}

void ShowError(QWidget* owner, ErrorPlace place) {
  const auto box = std::make_unique<TErrorBox>(owner, place);
  if (SoundOn) Beep();
  box->exec();
}

}  // namespace mirelt
