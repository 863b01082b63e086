#include "extension_windows/water_steam_form.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app/error_box.h"
#include "app/fonts.h"
#include "app/gui_text.h"
#include "app/labels.h"
#include "app/results_grid.h"
#include "extension_windows/quantity_unit_list.h"
#include "platform/private_profile.h"
#include "platform/settings_location.h"
#include "platform/water_steam_settings.h"
#include "properties/properties.h"
#include "state_rows/state_rows.h"
#include "tables/tables.h"

namespace mirelt {
namespace {

constexpr int kClientWidth = 484;
constexpr int kGridTop = 84;
// Every row of a single phase without scrolling: 16 rows of 24 pixels and the frame.
constexpr int kGridHeight = 388;
constexpr int kButtonsTop = kGridTop + kGridHeight + 8;
constexpr int kClientHeight = kButtonsTop + 34;
constexpr int kLineWidth = 2;  // of the grid's lines, which each column holds

// The quantities known beside the pressure, in the order of the list.
constexpr std::array kOtherQuantities{StateQuantity::kTemperature, StateQuantity::kEnthalpy,
                                      StateQuantity::kEntropy};

void Select(QComboBox* list, const std::string& text) {
  list->setCurrentIndex(std::max(list->findText(ToQt(text)), 0));
}

// The widest of `texts` in `list`'s font, with the margins a cell keeps on both sides.
int ColumnWidth(const QWidget* list, const std::vector<QString>& texts) {
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  int widest = 0;
  for (const QString& text : texts) {
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(text));
  }
  return widest + 2 * margin + kLineWidth;
}

}  // namespace

TWaterSteamForm::TWaterSteamForm(QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("WaterSteamForm"));
  setWindowTitle(QStringLiteral("Вода и перегретый пар"));
  setWindowIcon(QIcon(QStringLiteral(":/mirelt-32.png")));
  setFont(SansSerif(11));
  setFixedSize(kClientWidth, kClientHeight);
  CreateControls();
  SetColumnWidths();
  ReadInputs();
  PressureBox->setFocus();
}

void TWaterSteamForm::CreateControls() {
  NewLabel(this, "Label1", QStringLiteral("Известные величины:"), 8, 8);
  const QLabel* valueLabel = NewLabel(this, "Label2", QStringLiteral("Значение:"), 220, 8);
  const QLabel* unitLabel = NewLabel(this, "Label3", QStringLiteral("Размерность:"), 356, 8);

  const QString pressureName = ToQt(QuantityName(StateQuantity::kPressure));
  // Set in the lists' font, where the name of the other quantity stands below it.
  PressureLabel = NewLabel(this, "PressureLabel", pressureName, 10, 27);
  PressureLabel->setFont(SansSerif(11, true));
  PressureLabel->adjustSize();
  PressureBox = NewEdit(this, "PressureBox", pressureName, QRect(218, 24, 130, 21));
  PressureUnitBox =
      NewList(this, "PressureUnitBox", TimesNewRoman(11, true), QRect(354, 24, 124, 21));
  PressureUnitBox->setAccessibleName(unitLabel->text());
  FillUnitList(PressureUnitBox, StateQuantity::kPressure);

  QuantityBox = NewList(this, "QuantityBox", SansSerif(11, true), QRect(6, 52, 206, 21));
  for (const StateQuantity quantity : kOtherQuantities) {
    QuantityBox->addItem(ToQt(QuantityName(quantity)));
  }
  connect(QuantityBox, &QComboBox::activated, this, &TWaterSteamForm::QuantityBoxChange);
  ValueBox = NewEdit(this, "ValueBox", valueLabel->text(), QRect(218, 52, 130, 21));
  UnitBox = NewList(this, "UnitBox", TimesNewRoman(11, true), QRect(354, 52, 124, 21));
  UnitBox->setAccessibleName(unitLabel->text());
  for (QLineEdit* box : {PressureBox, ValueBox}) box->setMaxLength(kMaxFieldLength);

  ResultsGrid = new TResultsGrid(this);
  ResultsGrid->setObjectName(QStringLiteral("ResultsGrid"));
  ResultsGrid->setGeometry(6, kGridTop, kClientWidth - 12, kGridHeight);
  ResultsGrid->setAccessibleName(windowTitle());
  // Rows are copied whole: any of them, or all while none is selected.
  ResultsGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ResultsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  ResultsGrid->clearSelection();
  CopyRowsAction = NewCopyAction(ResultsGrid, "CopyRowsAction");
  connect(CopyRowsAction, &QAction::triggered, this, &TWaterSteamForm::BtnCopyClick);

  BtnTable = NewButton(this, "BtnTable", QStringLiteral("Таблица..."), 6, kButtonsTop);
  connect(BtnTable, &QPushButton::clicked, this, &TWaterSteamForm::BtnTableClick);
  BtnCopy =
      NewButton(this, "BtnCopy", QStringLiteral("Копировать"), kClientWidth - 245, kButtonsTop);
  connect(BtnCopy, &QPushButton::clicked, this, &TWaterSteamForm::BtnCopyClick);
  BtnCount =
      NewButton(this, "BtnCount", QStringLiteral("Вычислить"), kClientWidth - 163, kButtonsTop);
  BtnCount->setDefault(true);  // Enter in a field computes
  connect(BtnCount, &QPushButton::clicked, this, &TWaterSteamForm::BtnCountClick);
  BtnClose = NewButton(this, "BtnClose", QStringLiteral("Закрыть"), kClientWidth - 81, kButtonsTop);
  connect(BtnClose, &QPushButton::clicked, this, &QDialog::close);
}

// The names and units as wide as the widest of them in either unit system; the values take
// the rest, the phase's longest text among them.
void TWaterSteamForm::SetColumnWidths() {
  std::vector<QString> names;
  std::vector<QString> units;
  for (const std::string_view key : StateRowKeys()) {
    names.push_back(ToQt(StateRowName(key)));
    for (const int system : {0, 1}) units.push_back(ToQt(StateRowUnit(key, system)));
  }
  QHeaderView* header = ResultsGrid->horizontalHeader();
  header->resizeSection(0, ColumnWidth(ResultsGrid, names));
  header->resizeSection(2, ColumnWidth(ResultsGrid, units));
  const int inside = ResultsGrid->width() - 2 * ResultsGrid->frameWidth();
  header->resizeSection(1, inside - header->sectionSize(0) - header->sectionSize(2));
}

void TWaterSteamForm::ReadInputs() {
  kept_ = ReadWaterSteamSettings(SettingsFilePath());
  const WaterSteamSettings& settings = kept_;
  PressureBox->setText(ToQt(settings.pressure));
  Select(PressureUnitBox, settings.pressureUnit);
  QuantityBox->setCurrentIndex(static_cast<int>(
      std::ranges::find(kOtherQuantities, settings.other) - kOtherQuantities.begin()));
  QuantityBoxChange();
  ValueBox->setText(ToQt(settings.value));
  Select(UnitBox, settings.unit);
}

// The value typed stays: the user may have typed it for the quantity now chosen.
void TWaterSteamForm::QuantityBoxChange() {
  const StateQuantity quantity = kOtherQuantities[QuantityBox->currentIndex()];
  FillUnitList(UnitBox, quantity);
  ValueBox->setAccessibleName(QuantityBox->currentText());
}

QString TWaterSteamForm::PressureText() const { return PressureBox->text(); }

QString TWaterSteamForm::PressureUnitText() const { return PressureUnitBox->currentText(); }

// A refused value leaves the rows of the last state, which the title of each row still
// describes.
void TWaterSteamForm::BtnCountClick() {
  const std::string pressure = FromQt(PressureBox->text());
  const std::string value = FromQt(ValueBox->text());
  const TypedPairOutcome outcome = StateFromTyped(
      {pressure, FromQt(PressureUnitBox->currentText()),
       kOtherQuantities[QuantityBox->currentIndex()], value, FromQt(UnitBox->currentText())},
      DecimalSeparator());
  if (!outcome.state) {
    ErrorMsg = outcome.error;
    ShowError(this, ErrorPlace::kOverOwner);
    return;
  }
  state_ = outcome.state;
  WriteRows();
  if (onResult) onResult(*state_);
  SaveInputs();
}

// Each key is a file replaced on the disk: a calculation repeated, or one with the inputs the
// window opened with, writes nothing.
void TWaterSteamForm::SaveInputs() {
  const WaterSteamSettings inputs{FromQt(PressureBox->text()),
                                  FromQt(PressureUnitBox->currentText()),
                                  kOtherQuantities[QuantityBox->currentIndex()],
                                  FromQt(ValueBox->text()), FromQt(UnitBox->currentText())};
  if (inputs == kept_) return;
  try {
    SaveWaterSteamSettings(inputs, SettingsFilePath());
    kept_ = inputs;
  } catch (const EIniFileException& refused) {
    ErrorMsg = refused.what();
    ShowError(this, ErrorPlace::kOverOwner);
  }
}

void TWaterSteamForm::UnitSystemChanged() {
  if (state_) WriteRows();
}

void TWaterSteamForm::WriteRows() {
  const char separator = DecimalSeparator();
  const bool extrapolated = TransportExtrapolated(*state_);
  std::vector<ResultRow> rows;
  std::vector<bool> marked;
  for (const StateRow& row : StateRows(*state_, TransportOf(*state_), UnitSystem, separator)) {
    rows.push_back({std::string(row.name), row.valueText, std::string(row.unit)});
    marked.push_back(extrapolated && RestsOnTransport(row.key));
  }
  QString note = ToQt(TransportExtrapolatedNote(separator));
  note[0] = note[0].toUpper();
  ResultsGrid->Empty();
  ResultsGrid->WriteRows(rows, marked, note);
  ResultsGrid->clearSelection();
}

// The rows of the selected cells, or every row while none is selected.
void TWaterSteamForm::BtnCopyClick() {
  std::set<int> selected;
  for (const QModelIndex& index : ResultsGrid->selectionModel()->selectedIndexes()) {
    selected.insert(index.row());
  }
  std::vector<std::vector<std::string>> cells;
  for (int row = 0; row < ResultsGrid->rowCount(); ++row) {
    if (ResultsGrid->CellText(row, 0).isEmpty()) continue;
    if (!selected.empty() && !selected.contains(row)) continue;
    std::vector<std::string>& cell = cells.emplace_back();
    for (int column = 0; column < 3; ++column) {
      cell.push_back(FromQt(ResultsGrid->CellText(row, column)));
    }
  }
  if (!cells.empty()) QApplication::clipboard()->setText(ToQt(TabSeparated(cells)));
}

void TWaterSteamForm::BtnTableClick() {
  if (onTable) onTable();
}

}  // namespace mirelt
