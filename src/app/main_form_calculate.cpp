#include <QComboBox>
#include <QLineEdit>

#include "app/error_box.h"
#include "app/gui_text.h"
#include "app/main_form.h"
#include "app/results_grid.h"
#include "calculation/calculation.h"

namespace mirelt {

void TMainForm::BtnCountClick() { Calculate(); }

void TMainForm::Calculate() {
  const CalcOutcome outcome = CalculateRows(BoxName->currentIndex(), FromQt(KnownName()),
                                            FromQt(ValueBox->text()), DecimalSeparator());
  if (outcome.Error) {
    Error();
    ValueBox->setFocus();
    // An empty box has nothing to select; a rejected value is selected to be typed over.
    if (*outcome.Error != kNoValueMessage) ValueBox->selectAll();
    return;
  }
  // The user keeps the rows he scrolled to when the same rows come back.
  const TResultsGrid::View view = StringGrid1->CurrentView();
  StringGrid1->Empty();
  StringGrid1->WriteRows(outcome.Rows, outcome.Extrapolated);
  StringGrid1->Restore(view);
  calculatedFor_ = KnownValue{KnownName(), ValueBox->text(), BoxIndex->currentText()};
  ValueBox->setFocus();
  ValueBox->selectAll();
  if (tools_) tools_->Calculated(outcome.Pressure);
}

void TMainForm::Error() { ShowError(this); }

}  // namespace mirelt
