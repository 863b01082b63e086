#include "extension_windows/diagram_painter.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/gui_text.h"
#include "calculation/calculation.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

const QColor kGridColour(225, 225, 225);
constexpr int kTargetTicks = 7;
// A bound a rounding error away from a tick is that tick (s′ at the triple point is 0).
constexpr double kSlack = 1e-6;
constexpr double kMarkRadius = 4;
constexpr double kLineHeight = 16;
constexpr double kPadding = 6;
constexpr double kKeyWidth = 24;
constexpr double kEntryGap = 4;
constexpr double kInset = 8;      // the legend from the plot's frame
constexpr double kClearance = 3;  // the legend from anything drawn
constexpr double kNoteGap = 6;    // a note from its point
// A note from the middle of the dome's line, 2 px wide: 4 px of white between them.
constexpr double kNoteClearance = 5;

// 1, 2 or 5 times a power of ten, near `span` / kTargetTicks.
double TickStep(double span) {
  const double raw = span / kTargetTicks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (raw <= factor * power) return factor * power;
  }
  return 10 * power;
}

// From the tick at or below `low` to the tick at or above `high`.
DiagramAxis AxisAround(double low, double high) {
  const double step = TickStep(high - low);
  return {std::floor(low / step + kSlack) * step, std::ceil(high / step - kSlack) * step, step};
}

// From `from` itself to the tick at or above `high`.
DiagramAxis AxisFrom(double from, double high) {
  const double step = TickStep(high - from);
  return {from, std::ceil(high / step - kSlack) * step, step};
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

QString Number(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

QString Text(std::string_view text) { return ToQt(std::string(text)); }

// A value as the windows write it, with its unit: `kind` tells the digits and the unit.
QString ShownText(const TSWProperty& kind, double value) {
  return ToQt(FloatToStrF(value, kind.Precision, kind.Digits, DecimalSeparator()) + " " +
              kind.OutUnit);
}

QString PressureLine(double p, int unitSystem) {
  auto pressure = KindInUnitSystem<TPresSat>(unitSystem);
  pressure.CalcValue(p);
  return QStringLiteral("p = %1").arg(ShownText(pressure, pressure.Value));
}

QString TemperatureLine(double t, int unitSystem) {
  return QStringLiteral("%1 = %2").arg(unitSystem == 1 ? "t" : "T",
                                       ShownText(KindInUnitSystem<TTempSat>(unitSystem), t));
}

QString EntropyLine(const char* name, double s, int unitSystem) {
  return QStringLiteral("%1 = %2").arg(QString::fromUtf8(name),
                                       ShownText(KindInUnitSystem<TEntrpBW>(unitSystem), s));
}

// The rectangle of a text whose baseline starts at `baseline`.
QRectF TextRect(const QFontMetricsF& metrics, const QString& text, const QPointF& baseline) {
  return {baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(text),
          metrics.height()};
}

class Plot {
 public:
  explicit Plot(const DiagramLayout& layout) : layout_(layout) {}
  QPointF At(const DiagramPoint& point) const {
    const QRectF& frame = layout_.frame;
    return {
        frame.left() + (point.s - layout_.s.from) / (layout_.s.to - layout_.s.from) * frame.width(),
        frame.bottom() -
            (point.t - layout_.t.from) / (layout_.t.to - layout_.t.from) * frame.height()};
  }

 private:
  const DiagramLayout& layout_;
};

// Each branch of the dome, solid up to 623.15 K and dashed above.
void LayOutDome(DiagramLayout& layout, const SaturationDome& dome) {
  const Plot plot(layout);
  for (const auto* branch : {&dome.water, &dome.steam}) {
    for (std::size_t i = 0; i < branch->size(); ++i) {
      const QPointF point = plot.At((*branch)[i]);
      if (i == 0) layout.dome.moveTo(point);
      if (i > 0 && i < dome.firstExtrapolated) layout.dome.lineTo(point);
      if (i + 1 == dome.firstExtrapolated) layout.domeExtrapolated.moveTo(point);
      if (i >= dome.firstExtrapolated) layout.domeExtrapolated.lineTo(point);
    }
  }
}

bool Crosses(const QLineF& segment, const QRectF& rect) {
  // Most segments lie wholly on one side of the rectangle: no need to intersect edges.
  const auto [left, right] = std::minmax({segment.x1(), segment.x2()});
  const auto [top, bottom] = std::minmax({segment.y1(), segment.y2()});
  if (right < rect.left() || left > rect.right() || bottom < rect.top() || top > rect.bottom()) {
    return false;
  }
  if (rect.contains(segment.p1()) || rect.contains(segment.p2())) return true;
  const QLineF edges[] = {{rect.topLeft(), rect.topRight()},
                          {rect.topRight(), rect.bottomRight()},
                          {rect.bottomRight(), rect.bottomLeft()},
                          {rect.bottomLeft(), rect.topLeft()}};
  return std::any_of(std::begin(edges), std::end(edges), [&](const QLineF& edge) {
    return segment.intersects(edge, nullptr) == QLineF::BoundedIntersection;
  });
}

bool Crosses(const QPainterPath& path, const QRectF& rect) {
  for (const QPolygonF& polygon : path.toSubpathPolygons()) {
    for (qsizetype i = 1; i < polygon.size(); ++i) {
      if (Crosses(QLineF(polygon[i - 1], polygon[i]), rect)) return true;
    }
  }
  return false;
}

QRectF Disc(const QPointF& at) {
  return {at - QPointF(kMarkRadius, kMarkRadius), QSizeF(2 * kMarkRadius, 2 * kMarkRadius)};
}

bool CoversAny(const QRectF& place, const std::vector<QRectF>& taken) {
  return std::any_of(taken.begin(), taken.end(),
                     [&](const QRectF& other) { return other.intersects(place); });
}

// A note inside the plot, clear of the dome's line and covering none of `taken`.
bool NoteFits(const DiagramLayout& layout, const QRectF& place, const std::vector<QRectF>& taken) {
  if (!layout.frame.adjusted(2, 2, -2, -2).contains(place)) return false;
  const QRectF near =
      place.adjusted(-kNoteClearance, -kNoteClearance, kNoteClearance, kNoteClearance);
  return !Crosses(layout.dome, near) && !Crosses(layout.domeExtrapolated, near) &&
         !CoversAny(place, taken);
}

// A note `above` pixels over its point, left of `left` or right of `right`. Where the dome comes
// too near, the note moves away from its point and up (no higher than the plot's top) a pixel
// at a time, at most its own width; the least move that stands clear wins, the left at a tie.
// With none clear, the note stays unmoved where it fits.
QRectF NoteBeside(const DiagramLayout& layout, const QFontMetricsF& metrics, std::string_view note,
                  const QPointF& left, const QPointF& right, double above,
                  const std::vector<QRectF>& taken) {
  const QSizeF size(metrics.horizontalAdvance(Text(note)), metrics.height());
  const auto place = [&](bool onLeft, double shift) {
    const QPointF& point = onLeft ? left : right;
    const double x =
        onLeft ? point.x() - kNoteGap - shift - size.width() : point.x() + kNoteGap + shift;
    const double top = std::max(point.y() - above - shift - size.height(), layout.frame.top() + 2);
    return QRectF(QPointF(x, top), size);
  };
  for (double shift = 0; shift <= size.width(); ++shift) {
    for (const bool onLeft : {true, false}) {
      const QRectF moved = place(onLeft, shift);
      if (NoteFits(layout, moved, taken)) return moved;
    }
  }
  const QRectF onLeft = place(true, 0);
  return onLeft.left() >= layout.frame.left() + 2 && !CoversAny(onLeft, taken) ? onLeft
                                                                               : place(false, 0);
}

// The notes stand outside the dome, where it leaves the plot empty: the extrapolation's just
// above where the dashed branches start, the critical point's above the point.
void LayOutNotes(DiagramLayout& layout, const SaturationDome& dome, const QFontMetricsF& metrics,
                 const DiagramPoint& critical) {
  const Plot plot(layout);
  const QPointF top = plot.At(critical);
  const std::size_t start = dome.firstExtrapolated - 1;
  layout.extrapolationNote =
      NoteBeside(layout, metrics, kExtrapolationNote, plot.At(dome.water[start]),
                 plot.At(dome.steam[start]), 2, {layout.temperatureTitle, Disc(top)});
  layout.criticalPointNote =
      NoteBeside(layout, metrics, kCriticalPointNote, top, top, 4,
                 {layout.temperatureTitle, Disc(top), layout.extrapolationNote});
}

// The isobars, the marked points and a legend entry for each state the scene shows.
void LayOutStates(DiagramLayout& layout, const DiagramScene& scene) {
  const Plot plot(layout);
  const int units = scene.unitSystem;
  const auto isobars = IsobarsOf(scene);
  for (const SceneIsobar& isobar : isobars) {
    const QColor colour = isobar.ofWetSteam ? kWetColour : kIsobarColour;
    layout.isobars.push_back({colour,
                              QLineF(plot.At(isobar.line.water), plot.At(isobar.line.steam)),
                              !isobar.ofWetSteam});
    if (isobar.ofWetSteam) continue;
    layout.marks.push_back({colour, plot.At(isobar.line.water)});
    layout.marks.push_back({colour, plot.At(isobar.line.steam)});
    layout.legend.push_back(
        {colour,
         true,
         {PressureLine(isobar.pressure, units), TemperatureLine(isobar.line.water.t, units),
          EntropyLine("s′", isobar.line.water.s, units),
          EntropyLine("s″", isobar.line.steam.s, units)}});
  }
  if (scene.wet) {
    const DiagramPoint point = WetPointAt(scene.wet->pressure, scene.wet->dryness, units);
    layout.marks.push_back({kWetColour, plot.At(point)});
    layout.legend.push_back(
        {kWetColour,
         !isobars.empty() && isobars.back().ofWetSteam,
         {PressureLine(scene.wet->pressure, units), TemperatureLine(point.t, units),
          QStringLiteral("x = %1").arg(Number(scene.wet->dryness, 4)),
          EntropyLine("s", point.s, units)}});
  }
}

// Everything but the legend's place, in the plot `frame`.
DiagramLayout LayOutPlot(const QRectF& frame, const DiagramScene& scene,
                         const QFontMetricsF& metrics) {
  DiagramLayout layout;
  const SaturationDome& dome = DomeFor(scene.unitSystem);
  const DiagramPoint critical = CriticalPoint(scene.unitSystem);
  const auto [sLow, sHigh] = std::minmax({dome.water.front().s, dome.steam.front().s});
  layout.frame = frame;
  layout.s = AxisAround(std::min(0.0, sLow), sHigh);
  layout.t =
      AxisFrom(TemperatureAxisStart(scene.unitSystem), std::max(dome.water.back().t, critical.t));
  layout.temperatureTitle = TextRect(metrics, Text(TemperatureAxisTitle(scene.unitSystem)),
                                     frame.topLeft() + QPointF(6, 16));
  LayOutDome(layout, dome);
  LayOutNotes(layout, dome, metrics, critical);
  LayOutStates(layout, scene);
  layout.marks.push_back({kCriticalPointColour, Plot(layout).At(critical)});
  return layout;
}

QSizeF LegendSize(const std::vector<LegendEntry>& legend, const QFontMetricsF& metrics) {
  double width = 0;
  double height = 2 * kPadding - kEntryGap;
  for (const LegendEntry& entry : legend) {
    for (const QString& line : entry.lines)
      width = std::max(width, metrics.horizontalAdvance(line));
    height += entry.lines.size() * kLineHeight + kEntryGap;
  }
  return {2 * kPadding + kKeyWidth + width, height};
}

bool CoversNothing(const DiagramLayout& layout, const QRectF& place) {
  const QRectF near = place.adjusted(-kClearance, -kClearance, kClearance, kClearance);
  if (Crosses(layout.dome, near) || Crosses(layout.domeExtrapolated, near)) return false;
  for (const DrawnIsobar& isobar : layout.isobars) {
    if (Crosses(isobar.line, near)) return false;
  }
  for (const DrawnMark& mark : layout.marks) {
    if (near.intersects(Disc(mark.at))) return false;
  }
  return !near.intersects(layout.temperatureTitle) && !near.intersects(layout.extrapolationNote) &&
         !near.intersects(layout.criticalPointNote);
}

// Sets a text in the pen's colour: drawn, or handed to `texts` when there is a sink.
void Write(QPainter& painter, const DiagramTextSink& texts, const QPointF& baseline,
           const QString& text) {
  if (texts) {
    texts({baseline, painter.pen().color(), text});
  } else {
    painter.drawText(baseline, text);
  }
}

// A text whose box has its top left corner at `rect`'s.
void WriteInto(QPainter& painter, const DiagramTextSink& texts, const QRectF& rect,
               const QString& text) {
  Write(painter, texts, rect.topLeft() + QPointF(0, QFontMetricsF(painter.font()).ascent()), text);
}

void DrawGridAndAxes(QPainter& painter, const DiagramLayout& layout, int unitSystem,
                     const DiagramTextSink& texts) {
  const QRectF& frame = layout.frame;
  const Plot plot(layout);
  const QFontMetricsF metrics(painter.font());
  for (const double s : Ticks(layout.s)) {
    const double x = plot.At({s, layout.t.from}).x();
    painter.setPen(kGridColour);
    painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    painter.setPen(Qt::black);
    const QString label = Number(s, Decimals(layout.s));
    Write(painter, texts, QPointF(x - metrics.horizontalAdvance(label) / 2, frame.bottom() + 16),
          label);
  }
  for (const double t : Ticks(layout.t)) {
    const double y = plot.At({layout.s.from, t}).y();
    painter.setPen(kGridColour);
    painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    painter.setPen(Qt::black);
    const QString label = Number(t, Decimals(layout.t));
    Write(painter, texts, QPointF(frame.left() - metrics.horizontalAdvance(label) - 6, y + 4),
          label);
  }
  painter.setPen(Qt::black);
  painter.drawRect(frame);
  const QString sTitle = Text(EntropyAxisTitle(unitSystem));
  Write(painter, texts,
        QPointF(frame.center().x() - metrics.horizontalAdvance(sTitle) / 2, frame.bottom() + 34),
        sTitle);
  WriteInto(painter, texts, layout.temperatureTitle, Text(TemperatureAxisTitle(unitSystem)));
}

void Mark(QPainter& painter, const QPointF& at, const QColor& colour) {
  painter.setPen(QPen(colour, 1.5));
  painter.setBrush(colour);
  painter.drawEllipse(at, kMarkRadius, kMarkRadius);
  painter.setBrush(Qt::NoBrush);
}

void DrawCurves(QPainter& painter, const DiagramLayout& layout, const DiagramTextSink& texts) {
  painter.setPen(QPen(kDomeColour, 2));
  painter.drawPath(layout.dome);
  painter.setPen(QPen(kDomeColour, 2, Qt::DashLine));
  painter.drawPath(layout.domeExtrapolated);
  painter.setPen(kDomeColour);
  WriteInto(painter, texts, layout.extrapolationNote, Text(kExtrapolationNote));
  painter.setPen(kCriticalPointColour);
  WriteInto(painter, texts, layout.criticalPointNote, Text(kCriticalPointNote));
  for (const DrawnIsobar& isobar : layout.isobars) {
    painter.setPen(QPen(isobar.colour, 2));
    painter.drawLine(isobar.line);
  }
  for (const DrawnMark& mark : layout.marks) Mark(painter, mark.at, mark.colour);
}

void DrawLegend(QPainter& painter, const DiagramLayout& layout, const DiagramTextSink& texts) {
  if (layout.legend.empty()) return;
  const QFontMetricsF metrics(painter.font());
  const QRectF& box = layout.legendBox;
  painter.setPen(Qt::gray);
  painter.setBrush(Qt::white);
  painter.drawRect(box);
  double top = box.top() + kPadding;
  for (const LegendEntry& entry : layout.legend) {
    const QPointF key(box.left() + kPadding + kKeyWidth / 2 - 2, top + kLineHeight / 2);
    if (entry.line) {
      painter.setPen(QPen(entry.colour, 2));
      painter.drawLine(key - QPointF(9, 0), key + QPointF(9, 0));
    }
    Mark(painter, key, entry.colour);
    painter.setPen(Qt::black);
    for (const QString& line : entry.lines) {
      const double baseline = top + (kLineHeight + metrics.ascent() - metrics.descent()) / 2;
      Write(painter, texts, QPointF(box.left() + kPadding + kKeyWidth, baseline), line);
      top += kLineHeight;
    }
    top += kEntryGap;
  }
}

}  // namespace

QFont DiagramFont() {
  QFont font;
  font.setFamilies(
      {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("sans-serif")});
  font.setPixelSize(11);
  return font;
}

// The legend goes to the first corner of the plot where it covers nothing drawn; with no such
// corner the plot gives up a strip on its right to the legend.
DiagramLayout LayOutDiagram(const QRectF& area, const DiagramScene& scene) {
  const QFontMetricsF metrics(DiagramFont());
  const QRectF frame = area.adjusted(64, 12, -16, -44);
  DiagramLayout layout = LayOutPlot(frame, scene, metrics);
  if (layout.legend.empty()) return layout;
  const QSizeF size = LegendSize(layout.legend, metrics);
  const QRectF inner = frame.adjusted(kInset, kInset, -kInset, -kInset);
  const QPointF corners[] = {{inner.right() - size.width(), inner.top()},
                             {inner.left(), inner.top()},
                             {inner.right() - size.width(), inner.bottom() - size.height()},
                             {inner.left(), inner.bottom() - size.height()}};
  for (const QPointF& corner : corners) {
    if (CoversNothing(layout, QRectF(corner, size))) {
      layout.legendBox = QRectF(corner, size);
      return layout;
    }
  }
  layout = LayOutPlot(frame.adjusted(0, 0, -(size.width() + 2 * kInset), 0), scene, metrics);
  layout.legendBox = QRectF(QPointF(layout.frame.right() + 2 * kInset, frame.top()), size);
  return layout;
}

void PaintDiagram(QPainter& painter, const QRectF& area, const DiagramScene& scene,
                  const DiagramTextSink& texts) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(DiagramFont());
  painter.fillRect(area, Qt::white);
  const DiagramLayout layout = LayOutDiagram(area, scene);
  DrawGridAndAxes(painter, layout, scene.unitSystem, texts);
  painter.setClipRect(layout.frame);
  DrawCurves(painter, layout, texts);
  painter.setClipping(false);
  DrawLegend(painter, layout, texts);
  painter.restore();
}

}  // namespace mirelt
