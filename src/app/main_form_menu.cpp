#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "app/main_form.h"

namespace mirelt {
namespace {

QMenu* NewMenu(QWidget* parent, const char* name, const QString& caption) {
  auto* menu = new QMenu(caption, parent);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

QAction* NewItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  item->setShortcut(shortcut);
  return item;
}

QAction* NewCheckItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* item = NewItem(menu, name, caption);
  item->setCheckable(true);
  return item;
}

void NewSeparator(QMenu* menu, const char* name) {
  menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// Marking one item of the group unmarks the other; the first is marked as designed.
void MakeRadioGroup(QObject* owner, QAction* marked, QAction* other) {
  auto* group = new QActionGroup(owner);
  group->setExclusive(true);
  for (QAction* item : {marked, other}) {
    item->setCheckable(true);
    group->addAction(item);
  }
  marked->setChecked(true);
}

}  // namespace

void TMainForm::CreateMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));

  ControlItem = NewMenu(bar, "ControlItem", QStringLiteral("&Файл"));
  CopyItem = NewItem(ControlItem, "CopyItem", QStringLiteral("Копировать"),
                     QKeySequence(Qt::CTRL | Qt::Key_Insert));
  CopyTableItem = NewItem(ControlItem, "CopyTableItem", QStringLiteral("Копировать таблицу"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  PasteItem = NewItem(ControlItem, "PasteItem", QStringLiteral("Вставить"),
                      QKeySequence(Qt::SHIFT | Qt::Key_Insert));
  NewSeparator(ControlItem, "N23");
  ExitItem =
      NewItem(ControlItem, "ExitItem", QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_X));
  bar->addMenu(ControlItem);

  PropertyItem = NewMenu(bar, "PropertyItem", QStringLiteral("&Свойства"));
  OutUnitItem = NewMenu(PropertyItem, "OutUnitItem", QStringLiteral("Вывод"));
  OllPropItem = NewItem(OutUnitItem, "OllPropItem", QStringLiteral("Все свойства"));
  ChocePropItem = NewItem(OutUnitItem, "ChocePropItem", QStringLiteral("Выборочно..."));
  MakeRadioGroup(this, OllPropItem, ChocePropItem);
  PropertyItem->addMenu(OutUnitItem);
  SystemItem = NewMenu(PropertyItem, "SystemItem", QStringLiteral("Система единиц"));
  SIUnitItem = NewItem(SystemItem, "SIUnitItem", QStringLiteral("Интернациональная"));
  TehUnitItem = NewItem(SystemItem, "TehUnitItem", QStringLiteral("Техническая"));
  MakeRadioGroup(this, SIUnitItem, TehUnitItem);
  PropertyItem->addMenu(SystemItem);
  bar->addMenu(PropertyItem);

  N2 = NewMenu(bar, "N2", QStringLiteral("С&ервис"));
  CallCalcItem = NewItem(N2, "CallCalcItem", QStringLiteral("Калькулятор"),
                         QKeySequence(Qt::CTRL | Qt::Key_C));
  N1 = NewItem(N2, "N1", QStringLiteral("Контрольные значения"));
  TableItem = NewItem(N2, "TableItem", QStringLiteral("Таблица насыщения..."));
  WetSteamItem = NewItem(N2, "WetSteamItem", QStringLiteral("Влажный пар..."));
  DiagramItem = NewItem(N2, "DiagramItem", QStringLiteral("Диаграмма T–s"));
  // "п": the first letters of the items above, "В" among them, are left to them.
  WaterSteamItem = NewItem(N2, "WaterSteamItem", QStringLiteral("Вода и &перегретый пар..."),
                           QKeySequence(Qt::CTRL | Qt::Key_P));
  NewSeparator(N2, "N25");
  ToolsItem = NewMenu(N2, "ToolsItem", QStringLiteral("Настройка"));
  SoundItem = NewCheckItem(ToolsItem, "SoundItem", QStringLiteral("Звук"));
  HintItem = NewCheckItem(ToolsItem, "HintItem", QStringLiteral("Подсказка"));
  NewSeparator(ToolsItem, "N26");
  SaveItem = NewItem(ToolsItem, "SaveItem", QStringLiteral("Сохранить"));
  N2->addMenu(ToolsItem);
  bar->addMenu(N2);

  HelpItem = NewMenu(bar, "HelpItem", QStringLiteral("&?"));
  HelpAboutItem = NewItem(HelpItem, "HelpAboutItem", QStringLiteral("О программе..."));
  bar->addMenu(HelpItem);

  const std::pair<QAction*, void (TMainForm::*)()> handlers[] = {
      {CopyItem, &TMainForm::CopyItemClick},
      {PasteItem, &TMainForm::PasteItemClick},
      {ExitItem, &TMainForm::ExitItemClick},
      {OllPropItem, &TMainForm::OllPropItemClick},
      {ChocePropItem, &TMainForm::ChocePropItemClick},
      {SIUnitItem, &TMainForm::SIUnitItemClick},
      {TehUnitItem, &TMainForm::TehUnitItemClick},
      {CallCalcItem, &TMainForm::CallCalcItemClick},
      {N1, &TMainForm::N1Click},
      {TableItem, &TMainForm::TableItemClick},
      {WetSteamItem, &TMainForm::WetSteamItemClick},
      {DiagramItem, &TMainForm::DiagramItemClick},
      {WaterSteamItem, &TMainForm::WaterSteamItemClick},
      {CopyTableItem, &TMainForm::CopyTableItemClick},
      {SoundItem, &TMainForm::ChoceSound},
      {HintItem, &TMainForm::HintItemClick},
      {SaveItem, &TMainForm::SaveItemClick},
      {HelpAboutItem, &TMainForm::HelpAbout},
  };
  for (const auto& [item, handler] : handlers) connect(item, &QAction::triggered, this, handler);
}

}  // namespace mirelt
