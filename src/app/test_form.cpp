#include "app/test_form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/fonts.h"

namespace mirelt {
namespace {

// A static text in Arial bold: its line's top left corner and its character height.
// Subscripts and superscripts are texts of their own, set lower or higher than their base;
// the blanks in the header symbols leave room for the subscripts.
struct Piece {
  const char* text;
  int x;
  int y;
  int pixels;
};

// clang-format off
constexpr Piece kPieces[] = {
    {"КОНТРОЛЬНЫЕ ЗНАЧЕНИЯ ПАРАМЕТРОВ", 64, 16, 13},
    {"ЛИНИИ НАСЫЩЕНИЯ", 128, 34, 13},
    // Header: given temperature, its pressure; given pressure, its temperature in 10³ K.
    {"T  , ", 24, 75, 16}, {"s", 35, 84, 11}, {"K", 53, 75, 16},
    {"p  ,", 111, 75, 16}, {"s", 121, 84, 11}, {"МПа", 138, 75, 16},
    {"p  ,", 222, 75, 16}, {"s", 232, 84, 11}, {"МПа", 249, 75, 16},
    {"T         , ", 312, 75, 16}, {"s", 323, 84, 11},
    {".", 330, 69, 19}, {"10", 336, 77, 13}, {"3", 351, 70, 11}, {"K", 372, 75, 16},
    // Rows; column 2 writes the pressure as its mantissa times a power of ten.
    {"300", 24, 128, 13},
    {"0,353658941", 87, 128, 13}, {"·", 165, 128, 13}, {"10", 171, 128, 13}, {"-2", 186, 121, 11},
    {"0,1", 241, 128, 13},
    {"0,372755919", 312, 128, 13},
    {"500", 24, 168, 13},
    {"0,263889776", 87, 168, 13}, {"·", 165, 168, 13}, {"10", 171, 168, 13}, {"1", 186, 161, 11},
    {"1", 247, 168, 13},
    {"0,453035632", 312, 168, 13},
    {"600", 24, 208, 13},
    {"0,123443146", 87, 208, 13}, {"·", 165, 208, 13}, {"10", 171, 208, 13}, {"2", 186, 201, 11},
    {"10", 243, 208, 13},
    {"0,584149488", 312, 208, 13},
};
// clang-format on

// Etched rules: two frame the header, one closes the table, and each column border is
// broken between the header and the body.
// clang-format off
constexpr QRect kRules[] = {
    {15, 62, 386, 2}, {15, 102, 386, 2}, {23, 240, 386, 2},
    {72, 70, 2, 30}, {207, 70, 2, 30}, {296, 70, 2, 30},
    {72, 110, 2, 123}, {207, 110, 2, 123}, {296, 110, 2, 123},
};
// clang-format on

}  // namespace

TTestForm::TTestForm(QWidget* owner) : TNoCancelDialog(owner) {
  setObjectName(QStringLiteral("TestForm"));
  setWindowTitle(QStringLiteral("КОНТРОЛЬНЫЕ ЗНАЧЕНИЯ"));
  setFont(SansSerif(11));
  setFixedSize(416, 287);

  for (const QRect& place : kRules) {
    auto* rule = new QFrame(this);
    rule->setFrameShape(place.width() > place.height() ? QFrame::HLine : QFrame::VLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(place);
  }

  for (const Piece& piece : kPieces) {
    auto* label = new QLabel(QString::fromUtf8(piece.text), this);
    label->setFont(PixelFont(QStringLiteral("Arial"), piece.pixels, true));
    label->move(piece.x, piece.y);
    label->adjustSize();
  }

  Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setAccessibleName(QStringLiteral("Закрыть"));
  Button1->setGeometry(328, 256, 75, 25);
  Button1->setDefault(true);
  Button1->setFocus();
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace mirelt
