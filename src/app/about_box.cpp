#include "app/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextOption>
#include <cmath>

#include "app/fonts.h"
#include "app/labels.h"

namespace mirelt {
namespace {

const QStringList kSubjectLines = {QStringLiteral("Теплофизические свойства "),
                                   QStringLiteral("воды и водяного пара"),
                                   QStringLiteral("на линии насыщения")};

}  // namespace

TAboutBox::TAboutBox(QWidget* owner, const MemoryStatus& memory) : TNoCancelDialog(owner) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("О программе"));
  setFont(SansSerif(11));
  setBackgroundRole(QPalette::Button);
  setFixedSize(358, 251);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(48, 16, 249, 81);
  Memo1->setFrameStyle(QFrame::NoFrame);
  Memo1->setFont(PixelFont(QStringLiteral("Arial"), 16, true));
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->viewport()->setAutoFillBackground(false);  // the dialog face shows through
  QPalette memoColours = Memo1->palette();
  memoColours.setColor(QPalette::Text, Qt::black);
  Memo1->setPalette(memoColours);
  Memo1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  Memo1->setPlainText(kSubjectLines.join(QLatin1Char('\n')));
  Memo1->setAccessibleName(kSubjectLines.join(QLatin1Char(' ')).simplified());

  StaticText3 = NewLabel(this, "StaticText3", QStringLiteral("Версия 2.0"), 72, 96);
  StaticText2 =
      NewLabel(this, "StaticText2", QStringLiteral("Свободное программное обеспечение"), 72, 112);

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Bevel1->setGeometry(71, 136, 272, 4);
  Bevel1->setContentsMargins(0, 2, 0, 0);  // the line along the bottom edge, not the middle

  Label3 = NewLabel(this, "Label3", QStringLiteral("Физическая  память,"), 72, 152);
  Label1 = NewLabel(this, "Label1", QStringLiteral("доступная  Windows:"), 72, 168);
  PhysMem = NewLabel(this, "PhysMem", QStringLiteral("0"), 208, 168);
  Label4 = NewLabel(this, "Label4", QStringLiteral("Системные  ресурсы:        свободно"), 72, 184);
  FreeRes = NewLabel(this, "FreeRes", QStringLiteral("0"), 259, 184);

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(272, 216, 75, 24);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  // OK has the focus when the window opens, so Enter closes it.
  Button1->setFocus();

  FormCreate(memory);
}

void TAboutBox::FormCreate(const MemoryStatus& memory) {
  const auto kilobytes = std::llround(static_cast<double>(memory.TotalPhysicalBytes) / 1024);
  PhysMem->setText(QLocale().toString(static_cast<qint64>(kilobytes)) + QStringLiteral(" Kбайт"));
  PhysMem->adjustSize();
  // The label in front says "свободно": the free share, not the load.
  FreeRes->setText(QString::asprintf("%d %%", 100 - static_cast<int>(memory.MemoryLoad)));
  FreeRes->adjustSize();
}

}  // namespace mirelt
