#include "extension_windows/ts_layout.h"

#include <QFontMetricsF>
#include <algorithm>

#include "app/gui_text.h"
#include "extension_windows/state_drawing.h"

namespace mirelt {
namespace {

constexpr double kClearance = 3;  // the legend from anything drawn
constexpr double kNoteGap = 6;    // a note from its point
// A note from the middle of the dome's line, 2 px wide: 4 px of white between them.
constexpr double kNoteClearance = 5;

PlotMapping Plot(const DiagramLayout& layout) {
  return PlotMapping(layout.frame, layout.s, layout.t);
}

QPointF At(const PlotMapping& plot, const DiagramPoint& point) { return plot.At(point.s, point.t); }

// Each branch of the dome, solid up to 623.15 K and dashed above.
void LayOutDome(DiagramLayout& layout, const SaturationDome& dome) {
  const PlotMapping plot = Plot(layout);
  for (const auto* branch : {&dome.water, &dome.steam}) {
    for (std::size_t i = 0; i < branch->size(); ++i) {
      const QPointF point = At(plot, (*branch)[i]);
      if (i == 0) layout.dome.moveTo(point);
      if (i > 0 && i < dome.firstExtrapolated) layout.dome.lineTo(point);
      if (i + 1 == dome.firstExtrapolated) layout.domeExtrapolated.moveTo(point);
      if (i >= dome.firstExtrapolated) layout.domeExtrapolated.lineTo(point);
    }
  }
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
  const QSizeF size(metrics.horizontalAdvance(ToQt(note)), metrics.height());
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
  const PlotMapping plot = Plot(layout);
  const QPointF top = At(plot, critical);
  const std::size_t start = dome.firstExtrapolated - 1;
  layout.extrapolationNote =
      NoteBeside(layout, metrics, kExtrapolationNote, At(plot, dome.water[start]),
                 At(plot, dome.steam[start]), 2, {layout.temperatureTitle, Disc(top)});
  layout.criticalPointNote =
      NoteBeside(layout, metrics, kCriticalPointNote, top, top, 4,
                 {layout.temperatureTitle, Disc(top), layout.extrapolationNote});
}

// The isobars, the marked points and a legend entry for each state the scene shows.
void LayOutStates(DiagramLayout& layout, const DiagramScene& scene) {
  const PlotMapping plot = Plot(layout);
  SceneDrawing drawing = DrawScene(
      scene, [&plot](const DiagramPoint& point) { return At(plot, point); }, DiagramKind::kTs);
  layout.isobars = std::move(drawing.isobars);
  layout.stateCurves = std::move(drawing.curves);
  layout.marks = std::move(drawing.marks);
  layout.legend = std::move(drawing.legend);
}

// Everything but the legend's place, in the plot `frame`: the axes take in the dome, the
// critical point and the states of the window "Вода и перегретый пар".
DiagramLayout LayOutPlot(const QRectF& frame, const DiagramScene& scene,
                         const QFontMetricsF& metrics) {
  DiagramLayout layout;
  const SaturationDome& dome = DomeFor(scene.unitSystem);
  const DiagramPoint critical = CriticalPoint(scene.unitSystem);
  auto [sLow, sHigh] = std::minmax({dome.water.front().s, dome.steam.front().s});
  double tHigh = std::max(dome.water.back().t, critical.t);
  for (const DiagramPoint& point : StatePoints(scene)) {
    sLow = std::min(sLow, point.s);
    sHigh = std::max(sHigh, point.s);
    tHigh = std::max(tHigh, point.t);
  }
  layout.frame = frame;
  layout.s = AxisAround(std::min(0.0, sLow), sHigh);
  layout.t = AxisFrom(TemperatureAxisStart(scene.unitSystem), tHigh);
  layout.temperatureTitle = VerticalTitlePlace(frame, ToQt(TemperatureAxisTitle(scene.unitSystem)));
  LayOutDome(layout, dome);
  LayOutNotes(layout, dome, metrics, critical);
  LayOutStates(layout, scene);
  layout.marks.push_back({kCriticalPointColour, At(Plot(layout), critical)});
  return layout;
}

bool CoversNothing(const DiagramLayout& layout, const QRectF& place) {
  const QRectF near = place.adjusted(-kClearance, -kClearance, kClearance, kClearance);
  if (Crosses(layout.dome, near) || Crosses(layout.domeExtrapolated, near)) return false;
  for (const DrawnIsobar& isobar : layout.isobars) {
    if (Crosses(isobar.line, near)) return false;
  }
  for (const DrawnCurve& curve : layout.stateCurves) {
    if (Crosses(curve.path, near)) return false;
  }
  for (const DrawnMark& mark : layout.marks) {
    if (near.intersects(Disc(mark.at))) return false;
  }
  return !near.intersects(layout.temperatureTitle) && !near.intersects(layout.extrapolationNote) &&
         !near.intersects(layout.criticalPointNote);
}

}  // namespace

DiagramLayout LayOutDiagram(const QRectF& area, const DiagramScene& scene) {
  const QFontMetricsF metrics(DiagramFont());
  return WithLegend<DiagramLayout>(
      area.adjusted(64, 12, -16, -44),
      [&](const QRectF& frame) { return LayOutPlot(frame, scene, metrics); }, CoversNothing);
}

}  // namespace mirelt
