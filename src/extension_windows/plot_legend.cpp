/*
 * Formats the legend's value lines, measures the legend and draws it. LegendSize and DrawLegend
 * share the constants below and must step through entries alike, or the text would leave the box
 * that was reserved for it. The size is measured before the box is placed, in DiagramFont, so the
 * painter must carry that font when DrawLegend runs.
 */
#include "extension_windows/plot_legend.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "app/gui_text.h"
#include "calculation/calculation.h"
#include "extension_windows/plot_shapes.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

constexpr double kLineHeight = 16;
constexpr double kPadding = 6;
constexpr double kKeyWidth = 24;
constexpr double kEntryGap = 4;

// A value as the windows write it, with its unit: `kind` tells the digits and the unit.
QString ShownText(const TSWProperty& kind, double value) {
  return ToQt(FloatToStrF(value, kind.Precision, kind.Digits, DecimalSeparator()) + " " +
              kind.OutUnit);
}

}  // namespace

// Unlike the lines below, which format the number as given, this one passes `p` through CalcValue
// and shows the resulting Value.
QString PressureLine(double p, int unitSystem) {
  auto pressure = KindInUnitSystem<TPresSat>(unitSystem);
  pressure.CalcValue(p);
  return QStringLiteral("p = %1").arg(ShownText(pressure, pressure.Value));
}

QString TemperatureLine(double t, int unitSystem) {
  return QStringLiteral("%1 = %2").arg(unitSystem == 1 ? "t" : "T",
                                       ShownText(KindInUnitSystem<TTempSat>(unitSystem), t));
}

// `name` is decoded as UTF-8, so it may hold signs such as a prime.
QString EntropyLine(const char* name, double s, int unitSystem) {
  return QStringLiteral("%1 = %2").arg(QString::fromUtf8(name),
                                       ShownText(KindInUnitSystem<TEntrpBW>(unitSystem), s));
}

QString EnthalpyLine(const char* name, double h, int unitSystem) {
  return QStringLiteral("%1 = %2").arg(QString::fromUtf8(name),
                                       ShownText(KindInUnitSystem<TEntpBW>(unitSystem), h));
}

QString DrynessLine(double x) { return QStringLiteral("x = %1").arg(Number(x, 4)); }

QSizeF LegendSize(const std::vector<LegendEntry>& legend, const QFontMetricsF& metrics) {
  double width = 0;
  // Every entry adds a gap after itself, so one gap is taken off in advance for the last. Entries
  // of 2 and 3 lines give 8 + 36 + 52 = 96.
  double height = 2 * kPadding - kEntryGap;
  for (const LegendEntry& entry : legend) {
    for (const QString& line : entry.lines)
      width = std::max(width, metrics.horizontalAdvance(line));
    height += entry.lines.size() * kLineHeight + kEntryGap;
  }
  return {2 * kPadding + kKeyWidth + width, height};
}

void DrawLegend(QPainter& painter, const std::vector<LegendEntry>& legend, const QRectF& box,
                const DiagramTextSink& texts) {
  if (legend.empty()) return;
  const QFontMetricsF metrics(painter.font());
  painter.setPen(Qt::gray);
  painter.setBrush(Qt::white);
  painter.drawRect(box);
  double top = box.top() + kPadding;
  for (const LegendEntry& entry : legend) {
    // The key's centre is 16 px from the box's left edge and level with the entry's first line.
    // Its line spans 7 to 25 px, which keeps it clear of the text starting at 30.
    const QPointF key(box.left() + kPadding + kKeyWidth / 2 - 2, top + kLineHeight / 2);
    if (entry.line) {
      painter.setPen(QPen(entry.colour, 2));
      painter.drawLine(key - QPointF(9, 0), key + QPointF(9, 0));
    }
    Mark(painter, key, entry.colour);
    // Mark leaves the pen in the entry's colour, and Write takes the text colour from the pen.
    painter.setPen(Qt::black);
    for (const QString& line : entry.lines) {
      // Centres the text in its 16 px line: with an ascent of 10 and a descent of 2 the baseline
      // is 12 below `top`, leaving 2 px above and below.
      const double baseline = top + (kLineHeight + metrics.ascent() - metrics.descent()) / 2;
      Write(painter, texts, QPointF(box.left() + kPadding + kKeyWidth, baseline), line);
      top += kLineHeight;
    }
    top += kEntryGap;
  }
}

}  // namespace mirelt
