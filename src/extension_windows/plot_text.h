#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <string_view>

class QFontMetricsF;
class QPainter;

namespace mirelt {

// The diagrams' font: Liberation Sans, which the windows' "MS Sans Serif" stands for here, then
// the fonts of the same measures, then any sans-serif.
QFont DiagramFont();

// A text of a diagram, set in DiagramFont from the start of its baseline.
struct DiagramText {
  QPointF baseline;
  QColor colour;
  QString text;
};
using DiagramTextSink = std::function<void(const DiagramText&)>;

// Sets a text in the pen's colour: drawn, or handed to `texts` when there is a sink, for a
// writer that sets each text whole.
void Write(QPainter& painter, const DiagramTextSink& texts, const QPointF& baseline,
           const QString& text);
// A text whose box has its top left corner at `rect`'s.
void WriteInto(QPainter& painter, const DiagramTextSink& texts, const QRectF& rect,
               const QString& text);

// The rectangle of a text whose baseline starts at `baseline`.
QRectF TextRect(const QFontMetricsF& metrics, const QString& text, const QPointF& baseline);

// A number with the locale's decimal separator, `decimals` after it; with none, as few as
// the value needs.
QString Number(double value, int decimals);
QString Number(double value);

}  // namespace mirelt
