#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

#include "app/main_form.h"
#include "app/output_panel.h"
#include "app/results_grid.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

// Widths of the units column with more than seven result rows, and with seven or fewer.
constexpr int kNarrowUnitColumn = 95;
constexpr int kWideUnitColumn = 112;

}  // namespace

void TMainForm::ChocePropItemClick() {
  ChocePropItem->setChecked(true);
  SetPanelShown(true);
  const auto checks = Panel1->BoundChecks();
  for (std::size_t i = 0; i < checks.size(); ++i) {
    checks[i]->setChecked(ResultPropertyList()[i].Object->Show);
  }
  // From now on the compute button is left out of tabbing; it stays the default button.
  for (QWidget* control : std::initializer_list<QWidget*>{BoxIndex, BoxName, BtnCount}) {
    control->setFocusPolicy(static_cast<Qt::FocusPolicy>(control->focusPolicy() & ~Qt::TabFocus));
  }
}

void TMainForm::BtnOkClick() {
  const auto checks = Panel1->BoundChecks();
  for (std::size_t i = 0; i < checks.size(); ++i) {
    ResultPropertyList()[i].Object->Show = checks[i]->isChecked();
  }
  const int written = WriteResultNames();
  StringGrid1->SetUnitColumnWidth(written > 7 ? kNarrowUnitColumn : kWideUnitColumn);
  SetPanelShown(false);
  Recalculate();
}

// The ticks are dropped; the table keeps what it shows, yet "Все свойства" is marked.
void TMainForm::BtnCancelClick() {
  SetPanelShown(false);
  OllPropItem->setChecked(true);
}

void TMainForm::OllPropItemClick() {
  StringGrid1->SetUnitColumnWidth(kNarrowUnitColumn);
  OllPropItem->setChecked(true);
  for (const PropertyEntry& entry : *PropertyList) entry.Object->Show = true;
  WriteResultNames();
  Recalculate();
}

void TMainForm::SetPanelShown(bool shown) {
  Panel1->setVisible(shown);
  CopyItem->setEnabled(!shown);
  CopyTableItem->setEnabled(!shown);
  OutUnitItem->menuAction()->setEnabled(!shown);
}

}  // namespace mirelt
