#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <vector>

#include "extension_windows/plot_text.h"

class QPainter;

namespace mirelt {

// An entry of the legend: a key drawn like the item it stands for (a line when that item is
// an isobar, always its mark) and the values of the item.
struct LegendEntry {
  QColor colour;
  bool line;
  QStringList lines;
};

// The values of the legend's lines as the windows write them, with their units.
QString PressureLine(double p, int unitSystem);  // p in MPa
QString TemperatureLine(double t, int unitSystem);
QString EntropyLine(const char* name, double s, int unitSystem);
QString EnthalpyLine(const char* name, double h, int unitSystem);
QString DrynessLine(double x);

QSizeF LegendSize(const std::vector<LegendEntry>& legend, const QFontMetricsF& metrics);

// The legend goes to the first corner of the plot where it covers nothing drawn; with no such
// corner the plot gives up a strip on its right to the legend. `layOut` lays out everything
// but the legend in a frame; `coversNothing` tells whether a place is free in that layout.
template <typename Layout, typename LayOut, typename CoversNothing>
Layout WithLegend(const QRectF& frame, const LayOut& layOut, const CoversNothing& coversNothing) {
  constexpr double kInset = 8;  // the legend from the plot's frame
  Layout layout = layOut(frame);
  if (layout.legend.empty()) return layout;
  const QSizeF size = LegendSize(layout.legend, QFontMetricsF(DiagramFont()));
  const QRectF inner = frame.adjusted(kInset, kInset, -kInset, -kInset);
  const QPointF corners[] = {{inner.right() - size.width(), inner.top()},
                             {inner.left(), inner.top()},
                             {inner.right() - size.width(), inner.bottom() - size.height()},
                             {inner.left(), inner.bottom() - size.height()}};
  for (const QPointF& corner : corners) {
    if (coversNothing(layout, QRectF(corner, size))) {
      layout.legendBox = QRectF(corner, size);
      return layout;
    }
  }
  layout = layOut(frame.adjusted(0, 0, -(size.width() + 2 * kInset), 0));
  layout.legendBox = QRectF(QPointF(layout.frame.right() + 2 * kInset, frame.top()), size);
  return layout;
}

void DrawLegend(QPainter& painter, const std::vector<LegendEntry>& legend, const QRectF& box,
                const DiagramTextSink& texts);

}  // namespace mirelt
