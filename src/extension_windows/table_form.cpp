/*
 * Puts the inputs of a saturation table above the grid and buttons that the base window has
 * already made. The chosen property decides which units are offered, and the build button sends
 * the property, unit, range and step as one request. The outcome goes to the base window, which
 * shows either the rows or the refusal.
 */
#include "extension_windows/table_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/controls.h"
#include "app/fonts.h"
#include "app/gui_text.h"
#include "app/labels.h"
#include "app/unit_list.h"

namespace mirelt {

TTableForm::TTableForm(QWidget* owner)
    : TTableWindow(owner, "TableForm", QStringLiteral("Таблица насыщения")) {
  CreateControls();
  FillKnownPropertyList(BoxName);
  // Filling the list in code does not emit activated, so the units of the initial property are
  // filled by a direct call.
  BoxNameChange();
  FromBox->setFocus();
}

void TTableForm::CreateControls() {
  const QLabel* nameLabel = NewLabel(this, "Label1", QStringLiteral("Известное свойство:"), 8, 8);
  const QLabel* unitLabel = NewLabel(this, "Label2", QStringLiteral("Размерность:"), 196, 8);
  const QLabel* fromLabel = NewLabel(this, "Label3", QStringLiteral("От:"), 316, 8);
  const QLabel* toLabel = NewLabel(this, "Label4", QStringLiteral("До:"), 400, 8);
  const QLabel* stepLabel = NewLabel(this, "Label5", QStringLiteral("Шаг:"), 484, 8);

  BoxName = NewList(this, "BoxName", SansSerif(11, true), QRect(6, 24, 182, 21));
  BoxName->setAccessibleName(nameLabel->text());
  connect(BoxName, &QComboBox::activated, this, &TTableForm::BoxNameChange);
  BoxIndex = NewList(this, "BoxIndex", TimesNewRoman(11, true), QRect(194, 24, 114, 21));
  BoxIndex->setAccessibleName(unitLabel->text());

  FromBox = NewEdit(this, "FromBox", fromLabel->text(), QRect(314, 24, 78, 21));
  ToBox = NewEdit(this, "ToBox", toLabel->text(), QRect(398, 24, 78, 21));
  StepBox = NewEdit(this, "StepBox", stepLabel->text(), QRect(482, 24, 78, 21));
  for (QLineEdit* field : {FromBox, ToBox, StepBox}) field->setMaxLength(kMaxFieldLength);

  BtnBuild = NewButton(this, "BtnBuild", QStringLiteral("Построить"), 568, 22);
  BtnBuild->setDefault(true);  // Enter in a field builds the table
  connect(BtnBuild, &QPushButton::clicked, this, &TTableForm::BtnBuildClick);
  // The base constructor made the grid and its buttons before these inputs, so the tab order has
  // to be set explicitly to put them after.
  FollowInputs(BtnBuild);
}

void TTableForm::BoxNameChange() {
  // The list position is used directly as an index into PropertyList, so both must keep the same
  // order and an item must be selected.
  FillUnitList(BoxIndex, *(*PropertyList)[BoxName->currentIndex()].Object);
}

void TTableForm::BtnBuildClick() {
  // The fields go as typed text; after a refusal the previous table stays.
  ShowOutcome(BuildSaturationTable({BoxName->currentIndex(), FromQt(BoxIndex->currentText()),
                                    FromQt(FromBox->text()), FromQt(ToBox->text()),
                                    FromQt(StepBox->text()), DecimalSeparator()}));
}

}  // namespace mirelt
