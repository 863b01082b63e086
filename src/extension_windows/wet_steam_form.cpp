/*
 * Runs the window that computes a wet steam mixture from one known saturation property and one
 * quantity of the mixture. Each of the two choices has a list whose handler refills the unit list
 * beside it, so the units on offer fit the quantity chosen. The button passes the raw texts, list
 * indices and decimal separator to CalculateWetSteam, then shows either the error or the rows, and
 * reports a computed state through onResult.
 */
#include "extension_windows/wet_steam_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/controls.h"
#include "app/error_box.h"
#include "app/fonts.h"
#include "app/gui_text.h"
#include "app/labels.h"
#include "app/results_grid.h"
#include "app/unit_list.h"
#include "wet_steam/wet_steam.h"

namespace mirelt {
namespace {

constexpr int kClientWidth = 484;
// Leaves room for the grid, which ends at 100 + 172 = 272, and the buttons, which start 8 pixels
// lower at 280.
constexpr int kClientHeight = 314;
// "Удельный объем влажного пара" is longer than any name of the main window.
constexpr int kNameColumnWidth = 222;

}  // namespace

TWetSteamForm::TWetSteamForm(QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("WetSteamForm"));
  setWindowTitle(QStringLiteral("Влажный пар"));
  setWindowIcon(QIcon(QStringLiteral(":/mirelt-32.png")));
  setFont(SansSerif(11));
  setFixedSize(kClientWidth, kClientHeight);
  CreateControls();

  // The lists report only a choice made by the user (activated), so each handler is called by hand
  // once its list is filled; without that the unit lists would start empty. Filling comes first
  // because the handlers read the current index, which is -1 in an empty list.
  FillKnownPropertyList(BoxName);
  BoxNameChange();
  for (const std::string_view name : kMixtureQuantityNames) {
    MixtureBox->addItem(ToQt(name));
  }
  MixtureBoxChange();
  ValueBox->setFocus();
}

void TWetSteamForm::CreateControls() {
  const QLabel* knownLabel = NewLabel(this, "Label1", QStringLiteral("Известное свойство:"), 8, 8);
  const QLabel* valueLabel = NewLabel(this, "Label2", QStringLiteral("Значение:"), 220, 8);
  const QLabel* unitLabel = NewLabel(this, "Label3", QStringLiteral("Размерность:"), 356, 8);
  const QLabel* mixtureLabel = NewLabel(this, "Label4", QStringLiteral("Величина смеси:"), 8, 52);
  NewLabel(this, "Label5", valueLabel->text(), 220, 52);
  NewLabel(this, "Label6", unitLabel->text(), 356, 52);

  BoxName = NewList(this, "BoxName", SansSerif(11, true), QRect(6, 24, 206, 21));
  BoxName->setAccessibleName(knownLabel->text());
  connect(BoxName, &QComboBox::activated, this, &TWetSteamForm::BoxNameChange);
  ValueBox = NewEdit(this, "ValueBox", valueLabel->text(), QRect(218, 24, 130, 21));
  BoxIndex = NewList(this, "BoxIndex", TimesNewRoman(11, true), QRect(354, 24, 124, 21));
  BoxIndex->setAccessibleName(unitLabel->text());

  MixtureBox = NewList(this, "MixtureBox", SansSerif(11, true), QRect(6, 68, 206, 21));
  MixtureBox->setAccessibleName(mixtureLabel->text());
  connect(MixtureBox, &QComboBox::activated, this, &TWetSteamForm::MixtureBoxChange);
  MixtureValueBox = NewEdit(this, "MixtureValueBox", mixtureLabel->text(), QRect(218, 68, 130, 21));
  MixtureUnitBox =
      NewList(this, "MixtureUnitBox", TimesNewRoman(11, true), QRect(354, 68, 124, 21));
  MixtureUnitBox->setAccessibleName(unitLabel->text());

  ResultsGrid = new TResultsGrid(this);
  ResultsGrid->setObjectName(QStringLiteral("ResultsGrid"));
  ResultsGrid->setGeometry(6, 100, kClientWidth - 12, 172);
  ResultsGrid->SetNameColumnWidth(kNameColumnWidth);
  ResultsGrid->setAccessibleName(windowTitle());

  BtnCount = NewButton(this, "BtnCount", QStringLiteral("Вычислить"), kClientWidth - 163, 280);
  BtnCount->setDefault(true);  // Enter in a field computes
  connect(BtnCount, &QPushButton::clicked, this, &TWetSteamForm::BtnCountClick);
  BtnClose = NewButton(this, "BtnClose", QStringLiteral("Закрыть"), kClientWidth - 81, 280);
  connect(BtnClose, &QPushButton::clicked, this, &QDialog::close);
}

void TWetSteamForm::BoxNameChange() {
  // The position in BoxName is used directly as the index into PropertyList, so both must keep the
  // same order.
  FillUnitList(BoxIndex, *(*PropertyList)[BoxName->currentIndex()].Object);
}

// The dryness fraction has no unit.
void TWetSteamForm::MixtureBoxChange() {
  MixtureUnitBox->clear();
  // The position in the list is cast to MixtureQuantity, so kMixtureQuantityNames must follow the
  // order of the enumerators.
  for (const std::string& unit :
       MixtureUnits(static_cast<MixtureQuantity>(MixtureBox->currentIndex()))) {
    MixtureUnitBox->addItem(ToQt(unit));
  }
  // With no units the list is greyed out and its current text is empty, which is what
  // BtnCountClick then passes on as the unit.
  MixtureUnitBox->setEnabled(MixtureUnitBox->count() > 0);
}

void TWetSteamForm::BtnCountClick() {
  const WetSteamOutcome outcome = CalculateWetSteam(
      {BoxName->currentIndex(), FromQt(BoxIndex->currentText()), FromQt(ValueBox->text()),
       static_cast<MixtureQuantity>(MixtureBox->currentIndex()), FromQt(MixtureValueBox->text()),
       FromQt(MixtureUnitBox->currentText()), DecimalSeparator()});
  // The rows of the previous mixture would stand under an input they do not belong to.
  ResultsGrid->Empty();
  // A refused input ends here with the grid empty, and onResult is not told, so its listener keeps
  // whatever it had from the last computed state.
  if (outcome.error) {
    ErrorMsg = *outcome.error;
    ShowError(this, ErrorPlace::kOverOwner);
    return;
  }
  ResultsGrid->WriteRows(outcome.rows, outcome.extrapolated);
  if (onResult) onResult(outcome.pressure, outcome.dryness);
}

}  // namespace mirelt
