/*
 * Form that collects a pressure, a temperature range with its step, units and columns, and has a
 * table built from them. The fields go to BuildIsobarTable as plain text together with the decimal
 * separator, so no number is parsed here. Its outcome, an error and a table, is passed on to
 * ShowOutcome. The column menu holds the choice of columns itself: each item's object name is the
 * column's key.
 */
#include "extension_windows/isobar_table_form.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "app/controls.h"
#include "app/fonts.h"
#include "app/gui_text.h"
#include "app/labels.h"
#include "extension_windows/quantity_unit_list.h"
#include "isobars/isobars.h"
#include "properties/properties.h"

namespace mirelt {

TIsobarTableForm::TIsobarTableForm(QWidget* owner)
    : TTableWindow(owner, "IsobarTableForm", QStringLiteral("Таблица изобары")) {
  // Has to come first: the control pointers, FromBox among them, are set only in there.
  CreateControls();
  FromBox->setFocus();
}

void TIsobarTableForm::CreateControls() {
  const QLabel* pressureLabel = NewLabel(this, "Label1", QStringLiteral("Давление:"), 8, 8);
  const QLabel* unitLabel = NewLabel(this, "Label2", QStringLiteral("Размерность:"), 202, 8);
  const QLabel* fromLabel = NewLabel(this, "Label3", QStringLiteral("От:"), 300, 8);
  const QLabel* toLabel = NewLabel(this, "Label4", QStringLiteral("До:"), 384, 8);
  const QLabel* stepLabel = NewLabel(this, "Label5", QStringLiteral("Шаг:"), 468, 8);

  PressureBox = NewEdit(this, "PressureBox", pressureLabel->text(), QRect(6, 24, 96, 21));
  PressureUnitBox =
      NewList(this, "PressureUnitBox", TimesNewRoman(11, true), QRect(108, 24, 86, 21));
  // Both unit lists take the same caption as their accessible name, since the one visible label
  // stands above the temperature list only.
  PressureUnitBox->setAccessibleName(unitLabel->text());
  FillUnitList(PressureUnitBox, StateQuantity::kPressure);
  TemperatureUnitBox =
      NewList(this, "TemperatureUnitBox", TimesNewRoman(11, true), QRect(200, 24, 92, 21));
  TemperatureUnitBox->setAccessibleName(unitLabel->text());
  FillUnitList(TemperatureUnitBox, StateQuantity::kTemperature);

  FromBox = NewEdit(this, "FromBox", fromLabel->text(), QRect(298, 24, 78, 21));
  ToBox = NewEdit(this, "ToBox", toLabel->text(), QRect(382, 24, 78, 21));
  StepBox = NewEdit(this, "StepBox", stepLabel->text(), QRect(466, 24, 78, 21));
  for (QLineEdit* field : {PressureBox, FromBox, ToBox, StepBox}) {
    field->setMaxLength(kMaxFieldLength);
  }

  // The columns to show, all but the constant pressure at first.
  BtnColumns = NewButton(this, "BtnColumns", QStringLiteral("Столбцы"), 552, 22);
  ColumnsMenu = new QMenu(BtnColumns);
  ColumnsMenu->setObjectName(QStringLiteral("ColumnsMenu"));
  const auto shownAtFirst = DefaultIsobarColumns();
  // Items are added in the order of IsobarColumnKeys, which thereby becomes the order of the
  // chosen columns. The translated name is only for display; the key stored as object name is what
  // ChosenColumns reads back, so changing it changes what the table builder receives.
  for (const std::string_view key : IsobarColumnKeys()) {
    QAction* item = ColumnsMenu->addAction(ToQt(StateRowName(key)));
    item->setObjectName(ToQt(key));
    item->setCheckable(true);
    item->setChecked(std::ranges::find(shownAtFirst, key) != shownAtFirst.end());
  }
  BtnColumns->setMenu(ColumnsMenu);

  BtnBuild = NewButton(this, "BtnBuild", QStringLiteral("Построить"), 634, 22);
  BtnBuild->setDefault(true);  // Enter in a field builds the table
  connect(BtnBuild, &QPushButton::clicked, this, &TIsobarTableForm::BtnBuildClick);
  FollowInputs(BtnBuild);
}

// Fills in the pressure and its unit only; the range, the step and the temperature unit stay as
// they are. findText gives -1 for a unit that is not in the list, and the current selection is
// then kept.
void TIsobarTableForm::StartFrom(const QString& pressure, const QString& unit) {
  PressureBox->setText(pressure);
  const int index = PressureUnitBox->findText(unit);
  if (index >= 0) PressureUnitBox->setCurrentIndex(index);
}

// Collects keys in menu order, whatever order the user ticked them in. With nothing ticked the
// result is empty and is passed on like that.
std::vector<std::string> TIsobarTableForm::ChosenColumns() const {
  std::vector<std::string> keys;
  for (const QAction* item : ColumnsMenu->actions()) {
    if (item->isChecked()) keys.push_back(FromQt(item->objectName()));
  }
  return keys;
}

void TIsobarTableForm::BtnBuildClick() {
  // Every input is read anew at each click, the unit system and the decimal separator included, so
  // a change made since the last table takes effect here.
  IsobarOutcome outcome = BuildIsobarTable(
      {FromQt(PressureBox->text()), FromQt(PressureUnitBox->currentText()),
       FromQt(TemperatureUnitBox->currentText()), FromQt(FromBox->text()), FromQt(ToBox->text()),
       FromQt(StepBox->text()), DecimalSeparator(), UnitSystem, ChosenColumns()});
  ShowOutcome({std::move(outcome.error), std::move(outcome.table)});
}

}  // namespace mirelt
