#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <memory>

#include "app/about_box.h"
#include "app/application_hints.h"
#include "app/main_form.h"
#include "app/results_grid.h"
#include "app/test_form.h"
#include "platform/calculator.h"
#include "platform/private_profile.h"
#include "platform/settings.h"
#include "platform/settings_location.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

// The clipboard text of a cell is held to this many bytes; a longer text is cut before the
// character that would cross the limit.
constexpr qsizetype kClipboardBytes = 2399;

QString FitToBytes(const QString& text, qsizetype limit) {
  const QByteArray utf8 = text.toUtf8();
  if (utf8.size() <= limit) return text;
  qsizetype cut = limit;
  // Back to the first byte of the character that the cut would split.
  while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
  return QString::fromUtf8(utf8.left(cut));
}

}  // namespace

void TMainForm::SIUnitItemClick() { SetUnitSystem(0, SIUnitItem); }

void TMainForm::TehUnitItemClick() { SetUnitSystem(1, TehUnitItem); }

void TMainForm::SetUnitSystem(int system, QAction* item) {
  UnitSystem = system;
  item->setChecked(true);
  for (const PropertyEntry& entry : ResultPropertyList()) {
    entry.Object->OutUnit = entry.Object->GetUnit(system + 1);
  }
  Recalculate();
  if (tools_) tools_->UnitSystemChanged();
}

void TMainForm::Recalculate() {
  if (ValueBox->text().isEmpty()) {
    ValueBox->setFocus();
  } else {
    Calculate();
  }
}

void TMainForm::CopyItemClick() {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->clear();
  const QString cell =
      StringGrid1->CellText(StringGrid1->currentRow(), StringGrid1->currentColumn());
  clipboard->setText(FitToBytes(cell, kClipboardBytes));
}

void TMainForm::PasteItemClick() {
  if (focusWidget() != ValueBox) return;
  ValueBox->clear();
  ValueBox->paste();
}

void TMainForm::ExitItemClick() {
  ReleasePropertyObjects();
  close();
}

// Nothing is reported when no calculator starts.
void TMainForm::CallCalcItemClick() { StartCalculator(); }

// The items flip their own marks when chosen; the handlers pass the new mark on.
void TMainForm::ChoceSound() { SoundOn = SoundItem->isChecked(); }

void TMainForm::HintItemClick() { SetShowHint(HintItem->isChecked()); }

void TMainForm::SaveItemClick() {
  TSettings settings;
  settings.Sound = SoundOn;
  settings.Properties = OllPropItem->isChecked();
  settings.Units = UnitSystem;
  settings.Hints = HintItem->isChecked();
  for (std::size_t i = 0; i < kShowKeys.size(); ++i) {
    settings.*kShowKeys[i].field = ResultPropertyList()[i].Object->Show;
  }
  try {
    SaveSettings(settings, SettingsFilePath());
  } catch (const EIniFileException& refused) {
    QMessageBox::critical(this, windowTitle(), QString::fromStdString(refused.what()));
  }
}

void TMainForm::HelpAbout() { std::make_unique<TAboutBox>(this)->exec(); }

void TMainForm::N1Click() { std::make_unique<TTestForm>(this)->exec(); }

}  // namespace mirelt
