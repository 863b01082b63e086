#include "app/main_form.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "app/application_hints.h"
#include "app/fonts.h"
#include "app/gui_text.h"
#include "app/labels.h"
#include "app/menu_shortcuts_first.h"
#include "app/output_panel.h"
#include "app/results_grid.h"
#include "platform/settings.h"
#include "platform/settings_location.h"

namespace mirelt {
namespace {

constexpr int kClientWidth = 442;
constexpr int kClientHeight = 304;

QComboBox* NewList(QWidget* parent, const char* name, const QString& hint, const QFont& font,
                   const QRect& geometry) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setEditable(false);
  list->setFont(font);
  list->setGeometry(geometry);
  list->setFocusPolicy(Qt::ClickFocus);  // reached with the mouse only
  // The window shows no tooltips of its own; the hint stays with the control.
  list->setProperty("hint", hint);
  list->setAccessibleDescription(hint.section(QLatin1Char('|'), 1));
  return list;
}

}  // namespace

TMainForm::TMainForm()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Насыщение"));
  setWindowIcon(QIcon(QStringLiteral(":/mirelt-32.png")));
  setFont(SansSerif(11));

  CreateMenu();
  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  CreateControls(client);
  adjustSize();
  setFixedSize(sizeHint());
  move(screen()->availableGeometry().center() - rect().center());

  FormCreate();
}

TMainForm::~TMainForm() {
  // The exit command releases them; any other way of closing ends the program here.
  if (PropertyList) ReleasePropertyObjects();
}

void TMainForm::CreateControls(QWidget* client) {
  Bevel1 = new QFrame(client);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Bevel1->setGeometry(0, 0, kClientWidth, 3);

  Label1 = NewLabel(client, "Label1", QStringLiteral("Известное свойство:"), 8, 8);
  Label2 = NewLabel(client, "Label2", QStringLiteral("Значение:"), 196, 8);
  Label3 = NewLabel(client, "Label3", QStringLiteral("Размерность:"), 328, 8);

  BoxName = NewList(client, "BoxName",
                    QStringLiteral("Список входных величин|Выберите известную Вам величину из "
                                   "выпадающего списка"),
                    SansSerif(11, true), QRect(6, 24, 182, 21));
  BoxName->setAccessibleName(Label1->text());
  connect(BoxName, &QComboBox::activated, this, &TMainForm::BoxNameChange);

  ValueBox = new QLineEdit(client);
  ValueBox->setObjectName(QStringLiteral("ValueBox"));
  ValueBox->setGeometry(194, 24, 122, 21);
  ValueBox->setFont(SansSerif(11, true));
  ValueBox->setAccessibleName(Label2->text());
  ValueBox->installEventFilter(new MenuShortcutsFirst(this));

  BoxIndex = NewList(client, "BoxIndex", QStringLiteral("|Выберите размерность входной величины"),
                     TimesNewRoman(11, true), QRect(322, 24, 114, 21));
  BoxIndex->setAccessibleName(Label3->text());
  connect(BoxIndex, &QComboBox::activated, this, &TMainForm::BoxIndexChange);

  Label4 = NewLabel(client, "Label4", QStringLiteral("Вычисляемые свойства:"), 6, 52);
  Label5 = NewLabel(client, "Label5", QStringLiteral("Значение:"), 196, 52);
  Label6 = NewLabel(client, "Label6", QStringLiteral("Размерность:"), 328, 52);

  StringGrid1 = new TResultsGrid(client);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setGeometry(6, 68, 430, 196);
  StringGrid1->setAccessibleName(Label4->text());

  BtnCount = new QPushButton(QStringLiteral("Вычислить"), client);
  BtnCount->setObjectName(QStringLiteral("BtnCount"));
  BtnCount->setGeometry(360, 270, 75, 25);
  BtnCount->setFont(SansSerif(11));
  BtnCount->setDefault(true);
  BtnCount->setAccessibleName(BtnCount->text());
  connect(BtnCount, &QPushButton::clicked, this, &TMainForm::BtnCountClick);
  // A main window has no default button of its own: Enter anywhere presses it.
  for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* enter = new QShortcut(QKeySequence(key), this);
    connect(enter, &QShortcut::activated, BtnCount, &QPushButton::click);
  }

  Panel1 = new TOutputPanel(client);
  Panel1->setGeometry(0, 3, kClientWidth, kClientHeight - 3);
  Panel1->hide();
  connect(Panel1->BtnOk, &QPushButton::clicked, this, &TMainForm::BtnOkClick);
  connect(Panel1->BtnCancel, &QPushButton::clicked, this, &TMainForm::BtnCancelClick);

  // Only the value box and the button take part in tabbing, the value box first.
  BtnCount->setFocusPolicy(Qt::StrongFocus);
  setTabOrder(ValueBox, BtnCount);
  ValueBox->setFocus();
}

void TMainForm::FormCreate() {
  CreatePropertyObjects();

  const TSettings settings = ReadSettings(SettingsFilePath());
  qApp->setProperty("helpFile", ToQt(settings.HelpFile));
  SoundOn = settings.Sound;
  SoundItem->setChecked(settings.Sound);
  HintItem->setChecked(settings.Hints);
  SetShowHint(HintItem->isChecked());
  OllPropItem->setChecked(settings.Properties);
  ChocePropItem->setChecked(!settings.Properties);
  UnitSystem = settings.Units;
  if (UnitSystem == 0) SIUnitItem->setChecked(true);
  if (UnitSystem == 1) TehUnitItem->setChecked(true);
  for (std::size_t i = 0; i < kShowKeys.size(); ++i) {
    ResultPropertyList()[i].Object->Show = settings.*kShowKeys[i].field;
  }

  for (const PropertyEntry& entry : *PropertyList) BoxName->addItem(ToQt(entry.Name));
  BoxName->setCurrentIndex(0);

  const TSWProperty& first = *PropertyList->front().Object;
  for (int unit = 1; unit <= 4; ++unit) BoxIndex->addItem(ToQt(first.GetUnit(unit)));
  BoxIndex->setCurrentIndex(0);

  PropertyList->front().Object->InUnit = FromQt(BoxIndex->currentText());
  for (const PropertyEntry& entry : ResultPropertyList()) {
    entry.Object->OutUnit = entry.Object->GetUnit(UnitSystem + 1);
  }

  StringGrid1->setRowCount(TResultsGrid::kMinimumRows);
  StringGrid1->WriteNames(ResultNames(FromQt(KnownName())));
  SetValueBoxHint();
}

int TMainForm::WriteResultNames() {
  const std::vector<std::string> names = ResultNames(FromQt(KnownName()));
  StringGrid1->Empty();
  calculatedFor_.reset();
  StringGrid1->WriteNames(names);
  return static_cast<int>(names.size());
}

void TMainForm::SetValueBoxHint() {
  ValueBox->setToolTip(ToQt(RangeHint(FromQt(KnownName()), FromQt(BoxIndex->currentText()))));
}

QString TMainForm::KnownName() const { return BoxName->currentText(); }

}  // namespace mirelt
