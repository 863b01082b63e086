#include "app/diagram_painter.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/fonts.h"
#include "app/gui_text.h"
#include "calculation/calculation.h"
#include "diagram/diagram.h"
#include "properties/properties.h"
#include "wet_steam/wet_steam.h"

namespace mirelt {
namespace {

const QColor kGridColour(225, 225, 225);
const QColor kDomeColour(20, 60, 160);
const QColor kIsobarColour(190, 30, 30);
const QColor kWetColour(20, 130, 40);
constexpr int kTargetTicks = 7;

// 1, 2 or 5 times a power of ten, near `span` / kTargetTicks.
double TickStep(double span) {
  const double raw = span / kTargetTicks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (raw <= factor * power) return factor * power;
  }
  return 10 * power;
}

struct Axis {
  double from;
  double to;
  double step;

  static Axis Around(double low, double high) {
    const double step = TickStep(high - low);
    // A bound a rounding error away from a tick is that tick (s′ at the triple point is 0).
    constexpr double kSlack = 1e-6;
    return {std::floor(low / step + kSlack) * step, std::ceil(high / step - kSlack) * step, step};
  }
  int Decimals() const { return std::max(0, static_cast<int>(-std::floor(std::log10(step)))); }
};

QString Number(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

// A value as the windows write it, with its unit: `kind` tells the digits and the unit.
QString ShownText(const TSWProperty& kind, double value) {
  return ToQt(FloatToStrF(value, kind.Precision, kind.Digits, DecimalSeparator()) + " " +
              kind.OutUnit);
}

class Plot {
 public:
  Plot(const QRectF& frame, Axis s, Axis t) : frame_(frame), s_(s), t_(t) {}
  QPointF At(const DiagramPoint& point) const {
    return {frame_.left() + (point.s - s_.from) / (s_.to - s_.from) * frame_.width(),
            frame_.bottom() - (point.t - t_.from) / (t_.to - t_.from) * frame_.height()};
  }
  const QRectF& Frame() const { return frame_; }
  const Axis& S() const { return s_; }
  const Axis& T() const { return t_; }

 private:
  QRectF frame_;
  Axis s_;
  Axis t_;
};

void DrawGridAndAxes(QPainter& painter, const Plot& plot, int unitSystem) {
  const QRectF& frame = plot.Frame();
  const QFontMetricsF metrics(painter.font());
  for (double s = plot.S().from; s <= plot.S().to + plot.S().step / 2; s += plot.S().step) {
    const double x = plot.At({s, plot.T().from}).x();
    painter.setPen(kGridColour);
    painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    painter.setPen(Qt::black);
    const QString label = Number(s, plot.S().Decimals());
    painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, frame.bottom() + 16), label);
  }
  for (double t = plot.T().from; t <= plot.T().to + plot.T().step / 2; t += plot.T().step) {
    const double y = plot.At({plot.S().from, t}).y();
    painter.setPen(kGridColour);
    painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    painter.setPen(Qt::black);
    const QString label = Number(t, plot.T().Decimals());
    painter.drawText(QPointF(frame.left() - metrics.horizontalAdvance(label) - 6, y + 4), label);
  }
  painter.setPen(Qt::black);
  painter.drawRect(frame);
  const QString sTitle = ToQt(std::string(EntropyAxisTitle(unitSystem)));
  painter.drawText(
      QPointF(frame.center().x() - metrics.horizontalAdvance(sTitle) / 2, frame.bottom() + 34),
      sTitle);
  painter.drawText(QPointF(frame.left() + 6, frame.top() + 16),
                   ToQt(std::string(TemperatureAxisTitle(unitSystem))));
}

void DrawDome(QPainter& painter, const Plot& plot, const SaturationDome& dome) {
  for (const auto* branch : {&dome.water, &dome.steam}) {
    QPainterPath valid;
    QPainterPath extrapolated;
    for (std::size_t i = 0; i < branch->size(); ++i) {
      const QPointF point = plot.At((*branch)[i]);
      if (i < dome.firstExtrapolated) {
        i == 0 ? valid.moveTo(point) : valid.lineTo(point);
      }
      if (i + 1 == dome.firstExtrapolated) extrapolated.moveTo(point);
      if (i >= dome.firstExtrapolated) extrapolated.lineTo(point);
    }
    painter.setPen(QPen(kDomeColour, 2));
    painter.drawPath(valid);
    painter.setPen(QPen(kDomeColour, 2, Qt::DashLine));
    painter.drawPath(extrapolated);
  }
  const QPointF top = plot.At(dome.water.back());
  painter.setPen(kDomeColour);
  painter.drawText(QPointF(top.x() + 8, top.y() + 4), ToQt(std::string(kExtrapolationNote)));
}

void Mark(QPainter& painter, const QPointF& at, const QColor& colour) {
  painter.setPen(QPen(colour, 1.5));
  painter.setBrush(colour);
  painter.drawEllipse(at, 4, 4);
  painter.setBrush(Qt::NoBrush);
}

}  // namespace

void PaintDiagram(QPainter& painter, const QRectF& area, const DiagramScene& scene) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(SansSerif(11));
  painter.fillRect(area, Qt::white);
  const SaturationDome& dome = DomeFor(scene.unitSystem);
  const auto [sLow, sHigh] = std::minmax({dome.water.front().s, dome.steam.front().s});
  const Plot plot(area.adjusted(64, 12, -16, -44), Axis::Around(std::min(0.0, sLow), sHigh),
                  Axis::Around(dome.water.front().t, dome.water.back().t));
  DrawGridAndAxes(painter, plot, scene.unitSystem);
  painter.setClipRect(plot.Frame());
  DrawDome(painter, plot, dome);

  QStringList legend;
  if (scene.isobarPressure) {
    const Isobar isobar = IsobarAt(*scene.isobarPressure, scene.unitSystem);
    painter.setPen(QPen(kIsobarColour, 2));
    painter.drawLine(plot.At(isobar.water), plot.At(isobar.steam));
    Mark(painter, plot.At(isobar.water), kIsobarColour);
    Mark(painter, plot.At(isobar.steam), kIsobarColour);
    auto pressure = KindInUnitSystem<TPresSat>(scene.unitSystem);
    pressure.CalcValue(*scene.isobarPressure);
    const auto entropy = KindInUnitSystem<TEntrpBW>(scene.unitSystem);
    legend << QStringLiteral("p = %1").arg(ShownText(pressure, pressure.Value))
           << QStringLiteral("%1 = %2").arg(
                  scene.unitSystem == 1 ? "t" : "T",
                  ShownText(KindInUnitSystem<TTempSat>(scene.unitSystem), isobar.water.t))
           << QStringLiteral("s′ = %1").arg(ShownText(entropy, isobar.water.s))
           << QStringLiteral("s″ = %1").arg(ShownText(entropy, isobar.steam.s));
  }
  if (scene.wet) {
    const DiagramPoint point =
        WetPointAt(scene.wet->pressure, scene.wet->dryness, scene.unitSystem);
    Mark(painter, plot.At(point), kWetColour);
    legend << QStringLiteral("x = %1: s = %2")
                  .arg(Number(scene.wet->dryness, 4),
                       ShownText(KindInUnitSystem<TEntrpBW>(scene.unitSystem), point.s));
  }
  painter.setClipping(false);
  if (!legend.isEmpty()) {
    const QFontMetricsF metrics(painter.font());
    double width = 0;
    for (const QString& line : legend) width = std::max(width, metrics.horizontalAdvance(line));
    const QRectF box(plot.Frame().right() - width - 20, plot.Frame().top() + 8, width + 12,
                     legend.size() * 16 + 8);
    painter.setPen(Qt::gray);
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setPen(Qt::black);
    for (int i = 0; i < legend.size(); ++i) {
      painter.drawText(QPointF(box.left() + 6, box.top() + 18 + 16 * i), legend[i]);
    }
  }
  painter.restore();
}

}  // namespace mirelt
