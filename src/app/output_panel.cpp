#include "app/output_panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>

namespace mirelt {
namespace {

struct CheckBoxRow {
  const char* name;
  const char* caption;  // the water captions end in a blank, as they always have
  QRect geometry;       // within the group box
};

// clang-format off
constexpr CheckBoxRow kCommon[] = {
    {"CheckPresSat", "Давление насыщения", QRect(12, 16, 145, 17)},
    {"CheckHeatSat", "Скрытая теплота парообоазования", QRect(12, 32, 213, 17)},
    {"CheckTempSat", "Температура насыщения", QRect(222, 16, 150, 17)},
    {"CheckTension", "Поверхностное натяжение", QRect(222, 32, 170, 17)},
};
constexpr CheckBoxRow kWater[] = {
    {"CheckEntpBW", "Удельная энтальпия ", QRect(12, 15, 145, 17)},
    {"CheckEntrpBW", "Удельная энтропия ", QRect(12, 33, 145, 17)},
    {"CheckVolumeBW", "Удельный объем ", QRect(12, 50, 145, 17)},
    {"CheckBox14", "Удельный вес", QRect(12, 67, 113, 17)},
    {"CheckBox15", "Теплопроводность", QRect(12, 84, 128, 17)},
    {"CheckBox16", "Вязкость", QRect(12, 101, 118, 17)},
    {"CheckBox17", "Теплоемкость", QRect(12, 118, 117, 17)},
};
constexpr CheckBoxRow kSteam[] = {
    {"CheckEntpSS", "Удельная энтальпия", QRect(12, 16, 150, 17)},
    {"CheckEntrpSS", "Удельная энтропия", QRect(12, 33, 150, 17)},
    {"CheckVolumeSS", "Удельный объем", QRect(12, 50, 150, 17)},
    {"CheckBox10", "Удельный вес", QRect(12, 68, 113, 17)},
    {"CheckBox11", "Теплопроводность", QRect(12, 84, 128, 17)},
    {"CheckBox12", "Вязкость", QRect(12, 101, 118, 17)},
    {"CheckBox13", "Теплоемкость изобарная", QRect(12, 118, 159, 17)},
    {"CheckBox18", "Теплоемкость изохорная", QRect(12, 135, 161, 17)},
};
// clang-format on

// A group box whose caption sits on the etched frame's top line, so that the check boxes
// placed just under the caption stay inside the frame.
class EtchedGroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    const QRect caption(7, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
  }
};

QGroupBox* NewGroup(QWidget* panel, const char* name, const QString& caption,
                    const QRect& geometry) {
  auto* group = new EtchedGroupBox(caption, panel);
  group->setObjectName(QString::fromLatin1(name));
  group->setGeometry(geometry);
  return group;
}

// Creates the group's check boxes; returns them in the rows' order.
template <std::size_t N>
std::array<QCheckBox*, N> NewCheckBoxes(QGroupBox* group, const CheckBoxRow (&rows)[N]) {
  std::array<QCheckBox*, N> boxes{};
  for (std::size_t i = 0; i < N; ++i) {
    auto* box = new QCheckBox(QString::fromUtf8(rows[i].caption), group);
    box->setObjectName(QString::fromLatin1(rows[i].name));
    box->setGeometry(rows[i].geometry);
    box->setFocusPolicy(Qt::ClickFocus);
    boxes[i] = box;
  }
  return boxes;
}

QPushButton* NewButton(QWidget* panel, const char* name, const QString& caption,
                       const QRect& geometry) {
  auto* button = new QPushButton(caption, panel);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  button->setFocusPolicy(Qt::ClickFocus);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TOutputPanel::TOutputPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Panel1"));
  setAutoFillBackground(true);  // hides the controls under it

  GroupCommon =
      NewGroup(this, "GroupCommon", QStringLiteral("Общие свойства:"), QRect(21, 8, 400, 57));
  const auto common = NewCheckBoxes(GroupCommon, kCommon);
  CheckPresSat = common[0];
  CheckHeatSat = common[1];
  CheckTempSat = common[2];
  CheckTension = common[3];

  GroupWoter =
      NewGroup(this, "GroupWoter", QStringLiteral("Свойства воды:"), QRect(21, 73, 189, 159));
  const auto water = NewCheckBoxes(GroupWoter, kWater);
  CheckEntpBW = water[0];
  CheckEntrpBW = water[1];
  CheckVolumeBW = water[2];
  CheckWeightBW = water[3];
  CheckCondBW = water[4];
  CheckViscBW = water[5];
  CheckHeatCapBW = water[6];

  GroupSteam =
      NewGroup(this, "GroupSteam", QStringLiteral("Свойства пара:"), QRect(232, 73, 189, 159));
  const auto steam = NewCheckBoxes(GroupSteam, kSteam);
  CheckEntpSS = steam[0];
  CheckEntrpSS = steam[1];
  CheckVolumeSS = steam[2];
  CheckWeightSS = steam[3];
  CheckCondSS = steam[4];
  CheckViscSS = steam[5];
  CheckHeatCapPSS = steam[6];
  CheckHeatCapVSS = steam[7];

  BtnOk = NewButton(this, "BtnOk", QStringLiteral("OK"), QRect(279, 245, 75, 24));
  BtnCancel = NewButton(this, "BtnCancel", QStringLiteral("Отмена"), QRect(360, 245, 75, 24));
}

std::array<QCheckBox*, 19> TOutputPanel::BoundChecks() const {
  return {CheckPresSat,   CheckTempSat,    CheckEntpBW,     CheckEntpSS,  CheckEntrpBW,
          CheckEntrpSS,   CheckVolumeBW,   CheckVolumeSS,   CheckHeatSat, CheckWeightBW,
          CheckWeightSS,  CheckCondBW,     CheckCondSS,     CheckViscBW,  CheckViscSS,
          CheckHeatCapBW, CheckHeatCapPSS, CheckHeatCapVSS, CheckTension};
}

}  // namespace mirelt
