/*
 * Font, placement and number formats for a diagram's texts. Write is the single point where a text
 * is either painted or handed to the sink; WriteInto ends there too.
 */
#include "extension_windows/plot_text.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <string>

#include "app/gui_text.h"

namespace mirelt {

QFont DiagramFont() {
  QFont font;
  font.setFamilies(
      {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("sans-serif")});
  // Sized in pixels, like the fixed distances the plots are laid out with.
  font.setPixelSize(11);
  return font;
}

void Write(QPainter& painter, const DiagramTextSink& texts, const QPointF& baseline,
           const QString& text) {
  // The sink gets the pen's colour, so callers set the pen before writing.
  if (texts) {
    texts({baseline, painter.pen().color(), text});
  } else {
    painter.drawText(baseline, text);
  }
}

void WriteInto(QPainter& painter, const DiagramTextSink& texts, const QRectF& rect,
               const QString& text) {
  // Reverses TextRect: with an ascent of 10, a baseline at 16 gives a top of 6, and this leads
  // back to 16.
  Write(painter, texts, rect.topLeft() + QPointF(0, QFontMetricsF(painter.font()).ascent()), text);
}

QRectF TextRect(const QFontMetricsF& metrics, const QString& text, const QPointF& baseline) {
  return {baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(text),
          metrics.height()};
}

namespace {

// The locale's decimal separator, never its group separator: a tick of 4000 is "4000".
QLocale NumberLocale() {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

}  // namespace

QString Number(double value, int decimals) { return NumberLocale().toString(value, 'f', decimals); }

// Six significant digits without trailing zeros: 0.25 stays "0.25" in a locale with a point, while
// 1234567 takes an exponent.
QString Number(double value) { return NumberLocale().toString(value, 'g', 6); }

}  // namespace mirelt
