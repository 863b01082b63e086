#include "extension_windows/hs_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <iterator>

#include "app/gui_text.h"
#include "extension_windows/state_drawing.h"
#include "properties/properties.h"

namespace mirelt {
namespace {

constexpr int kTicks = 12;        // a grid fine enough to read an expansion off
constexpr double kClearance = 3;  // the legend and the labels from anything else drawn
constexpr double kLabelStep = 6;  // the places tried for a label along its line, in pixels

PlotMapping Plot(const HsLayout& layout) { return PlotMapping(layout.frame, layout.s, layout.h); }

QPointF At(const PlotMapping& plot, const DiagramPoint& point) { return plot.At(point.s, point.h); }

// What a label or the legend must keep clear of: every line as polygons, made once.
class Obstacles {
 public:
  void Add(const QPainterPath& path) {
    for (const QPolygonF& polygon : path.toSubpathPolygons()) polygons_.push_back(polygon);
  }
  void Add(const QRectF& rect) { rects_.push_back(rect); }
  bool Free(const QRectF& place) const {
    const QRectF near = place.adjusted(-kClearance, -kClearance, kClearance, kClearance);
    if (CoversAny(near, rects_)) return false;
    return std::none_of(polygons_.begin(), polygons_.end(), [&](const QPolygonF& polygon) {
      if (!polygon.boundingRect().adjusted(-1, -1, 1, 1).intersects(near)) return false;
      for (qsizetype i = 1; i < polygon.size(); ++i) {
        if (Crosses(QLineF(polygon[i - 1], polygon[i]), near)) return true;
      }
      return false;
    });
  }

 private:
  std::vector<QPolygonF> polygons_;
  std::vector<QRectF> rects_;
};

// Everything drawn but the line `except`, whose label goes over it.
Obstacles ObstaclesOf(const HsLayout& layout, const LabelledLine* except = nullptr) {
  Obstacles obstacles;
  obstacles.Add(layout.saturation);
  for (const auto* lines : {&layout.isobars, &layout.drynessLines}) {
    for (const LabelledLine& line : *lines) {
      if (&line != except) obstacles.Add(line.path);
      if (!line.labelPlace.isEmpty()) obstacles.Add(line.labelPlace);
    }
  }
  for (const DrawnIsobar& isobar : layout.sceneIsobars) {
    QPainterPath path(isobar.line.p1());
    path.lineTo(isobar.line.p2());
    obstacles.Add(path);
  }
  for (const DrawnCurve& curve : layout.stateCurves) obstacles.Add(curve.path);
  for (const DrawnMark& mark : layout.marks) obstacles.Add(Disc(mark.at));
  obstacles.Add(layout.enthalpyTitle);
  return obstacles;
}

// The first free place for a label over its line, which it interrupts on a white ground,
// trying the line's points inside the plot from its end (`fromEnd`) or from its start.
QRectF LabelPlace(const HsLayout& layout, const QPainterPath& path, const QString& label,
                  bool fromEnd, const Obstacles& obstacles) {
  const QFontMetricsF metrics(DiagramFont());
  const QSizeF size(metrics.horizontalAdvance(label), metrics.height());
  const QRectF inside = layout.frame.adjusted(2, 2, -2, -2);
  // Every few pixels along the line: a straight wet-region isobar has only its two ends.
  std::vector<QPointF> points;
  for (const QPolygonF& polygon : path.toSubpathPolygons()) {
    for (qsizetype i = 1; i < polygon.size(); ++i) {
      const QLineF segment(polygon[i - 1], polygon[i]);
      const int steps = std::max(1, static_cast<int>(segment.length() / kLabelStep));
      for (int k = 0; k < steps; ++k) {
        const QPointF point = segment.pointAt(static_cast<double>(k) / steps);
        if (inside.contains(point)) points.push_back(point);
      }
    }
  }
  if (fromEnd) std::reverse(points.begin(), points.end());
  for (const QPointF& point : points) {
    QRectF place(QPointF(), size);
    place.moveCenter(point);
    if (inside.contains(place) && obstacles.Free(place)) return place;
  }
  return {};
}

QString PressureLabel(const HsIsobar& isobar, int unitSystem) {
  return QStringLiteral("%1 %2").arg(Number(isobar.shown),
                                     ToQt(KindInUnitSystem<TPresSat>(unitSystem).OutUnit));
}

// The lines of the chart and their labels: isobars labelled where they leave the plot, the
// dryness lines where they enter it from below.
void LayOutChart(HsLayout& layout, const HsChart& chart, int unitSystem) {
  const PlotMapping plot = Plot(layout);
  const Projection at = [&plot](const DiagramPoint& point) { return At(plot, point); };
  std::vector<DiagramPoint> line = chart.water;
  line.insert(line.end(), chart.steam.rbegin(), chart.steam.rend());
  layout.saturation = PathThrough(line, at);
  for (const HsIsobar& isobar : chart.isobars) {
    layout.isobars.push_back(
        {PathThrough(isobar.points, at), PressureLabel(isobar, unitSystem), {}});
  }
  for (const ConstantDrynessLine& dryness : chart.drynessLines) {
    layout.drynessLines.push_back({PathThrough(dryness.points, at),
                                   QStringLiteral("x = %1").arg(Number(dryness.dryness, 1)),
                                   {}});
  }
}

void LayOutLabels(HsLayout& layout) {
  for (auto* lines : {&layout.isobars, &layout.drynessLines}) {
    const bool fromEnd = lines == &layout.isobars;
    for (LabelledLine& line : *lines) {
      line.labelPlace =
          LabelPlace(layout, line.path, line.label, fromEnd, ObstaclesOf(layout, &line));
    }
  }
}

// The main window's isobar across the wet region with its dry steam marked, the wet steam's
// point and the states, each with its entry.
void LayOutScene(HsLayout& layout, const DiagramScene& scene) {
  const PlotMapping plot = Plot(layout);
  SceneDrawing drawing = DrawScene(
      scene, [&plot](const DiagramPoint& point) { return At(plot, point); }, DiagramKind::kHs);
  layout.sceneIsobars = std::move(drawing.isobars);
  layout.stateCurves = std::move(drawing.curves);
  layout.marks.insert(layout.marks.end(), drawing.marks.begin(), drawing.marks.end());
  layout.legend = std::move(drawing.legend);
}

// The points the frame takes in besides its default region.
std::vector<DiagramPoint> MarkedPoints(const DiagramScene& scene) {
  std::vector<DiagramPoint> points = StatePoints(scene);
  if (scene.isobarPressure)
    points.push_back(IsobarAt(*scene.isobarPressure, scene.unitSystem).steam);
  if (scene.wet) {
    points.push_back(WetPointAt(scene.wet->pressure, scene.wet->dryness, scene.unitSystem));
  }
  return points;
}

HsLayout LayOutPlot(const QRectF& frame, const DiagramScene& scene) {
  HsLayout layout;
  const int units = scene.unitSystem;
  const HsChart& chart = HsChartFor(units);
  HsFrame region = DefaultHsFrame(units);
  for (const DiagramPoint& point : MarkedPoints(scene)) {
    region = {std::min(region.sFrom, point.s), std::max(region.sTo, point.s),
              std::min(region.hFrom, point.h), std::max(region.hTo, point.h)};
  }
  layout.frame = frame;
  layout.s = AxisAround(region.sFrom, region.sTo, kTicks);
  layout.h = AxisAround(region.hFrom, region.hTo, kTicks);
  layout.enthalpyTitle = VerticalTitlePlace(frame, ToQt(EnthalpyAxisTitle(units)));
  LayOutChart(layout, chart, units);
  LayOutScene(layout, scene);
  const QPointF critical = At(Plot(layout), chart.critical);
  if (frame.contains(Disc(critical))) layout.marks.push_back({kCriticalPointColour, critical});
  LayOutLabels(layout);
  return layout;
}

}  // namespace

HsLayout LayOutHsDiagram(const QRectF& area, const DiagramScene& scene) {
  return WithLegend<HsLayout>(
      area.adjusted(64, 12, -16, -44),
      [&](const QRectF& frame) { return LayOutPlot(frame, scene); },
      [](const HsLayout& layout, const QRectF& place) { return ObstaclesOf(layout).Free(place); });
}

}  // namespace mirelt
