#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <string_view>

#include "app/gui_text.h"
#include "app/main_form.h"
#include "calculation/calculation.h"

namespace mirelt {

void TMainForm::BoxNameChange() {
  BoxIndex->clear();
  TSWProperty& known = *(*PropertyList)[BoxName->currentIndex()].Object;
  for (int unit = 1; unit <= known.UnitCount; ++unit) BoxIndex->addItem(ToQt(known.GetUnit(unit)));
  BoxIndex->setCurrentIndex(0);
  known.InUnit = FromQt(BoxIndex->currentText());
  ValueBox->clear();
  ValueBox->setFocus();
  WriteResultNames();
  SetValueBoxHint();
}

void TMainForm::BoxIndexChange() {
  TSWProperty& known = *(*PropertyList)[BoxName->currentIndex()].Object;
  const std::string previousUnit = known.InUnit;
  known.InUnit = FromQt(BoxIndex->currentText());
  // Re-picking the selected unit converts nothing: the temperature would gain 273.15.
  if (!ValueBox->text().isEmpty() && known.InUnit != previousUnit) {
    const char separator = DecimalSeparator();
    const auto reject = [this](std::string_view message) {
      ErrorMsg = message;
      Error();
      ValueBox->setFocus();
      ValueBox->selectAll();
    };
    double typed;
    try {
      typed = static_cast<double>(StrToFloat(FromQt(ValueBox->text()), separator));
    } catch (const EConvertError&) {
      reject(kNotANumberMessage);
      return;
    }
    const double converted = known.ConvertValue(known.InUnit, previousUnit, typed);
    // Beyond the double range (typed so, or once converted) the box would read INF and the
    // typed number would be lost: it stays as typed, and the range is reported.
    if (!std::isfinite(converted)) {
      reject(kOutOfRangeMessage);
      return;
    }
    ValueBox->setText(ToQt(FloatToStrF(converted, 6, 3, separator)));
  }
  ValueBox->setFocus();
  ValueBox->deselect();
  SetValueBoxHint();
}

}  // namespace mirelt
