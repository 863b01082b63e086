#include "extension_windows/plot_axes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace mirelt {
namespace {

const QColor kGridColour(225, 225, 225);
// A bound a rounding error away from a tick is that tick (s′ at the triple point is 0).
constexpr double kSlack = 1e-6;
constexpr int kTargetTicks = 7;

// 1, 2 or 5 times a power of ten, near `span` / `ticks`.
double TickStep(double span, int ticks) {
  const double raw = span / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (raw <= factor * power) return factor * power;
  }
  return 10 * power;
}

int Decimals(const DiagramAxis& axis) {
  return std::max(0, static_cast<int>(-std::floor(std::log10(axis.step))));
}

// The axis start, then the multiples of the step up to the end; a multiple too close to the
// start for its label is left out.
std::vector<double> Ticks(const DiagramAxis& axis) {
  std::vector<double> ticks{axis.from};
  for (double k = std::floor(axis.from / axis.step + kSlack) + 1; k * axis.step <= axis.to + kSlack;
       ++k) {
    if (k * axis.step - axis.from > axis.step / 4) ticks.push_back(k * axis.step);
  }
  return ticks;
}

}  // namespace

DiagramAxis AxisAround(double low, double high, int ticks) {
  const double step = TickStep(high - low, ticks);
  return {std::floor(low / step + kSlack) * step, std::ceil(high / step - kSlack) * step, step};
}

DiagramAxis AxisFrom(double from, double high) {
  const double step = TickStep(high - from, kTargetTicks);
  return {from, std::ceil(high / step - kSlack) * step, step};
}

QRectF VerticalTitlePlace(const QRectF& frame, const QString& title) {
  return TextRect(QFontMetricsF(DiagramFont()), title, frame.topLeft() + QPointF(6, 16));
}

void DrawGridAndAxes(QPainter& painter, const QRectF& frame, const DiagramAxis& x,
                     const DiagramAxis& y, const AxisTitles& titles, const DiagramTextSink& texts) {
  const PlotMapping plot(frame, x, y);
  const QFontMetricsF metrics(painter.font());
  for (const double value : Ticks(x)) {
    const double at = plot.At(value, y.from).x();
    painter.setPen(kGridColour);
    painter.drawLine(QPointF(at, frame.top()), QPointF(at, frame.bottom()));
    painter.setPen(Qt::black);
    const QString label = Number(value, Decimals(x));
    Write(painter, texts, QPointF(at - metrics.horizontalAdvance(label) / 2, frame.bottom() + 16),
          label);
  }
  for (const double value : Ticks(y)) {
    const double at = plot.At(x.from, value).y();
    painter.setPen(kGridColour);
    painter.drawLine(QPointF(frame.left(), at), QPointF(frame.right(), at));
    painter.setPen(Qt::black);
    const QString label = Number(value, Decimals(y));
    Write(painter, texts, QPointF(frame.left() - metrics.horizontalAdvance(label) - 6, at + 4),
          label);
  }
  painter.setPen(Qt::black);
  painter.drawRect(frame);
  Write(painter, texts,
        QPointF(frame.center().x() - metrics.horizontalAdvance(titles.x) / 2, frame.bottom() + 34),
        titles.x);
  WriteInto(painter, texts, titles.yPlace, titles.y);
}

}  // namespace mirelt
