/*
 * Turns a scene into coloured lines, marks and legend texts for the T–s and the h–s diagram alike.
 * Every position passes through the caller's projection, so the diagram kind decides only which
 * marks and legend lines are added. The saturation states go into the drawing first and the
 * computed states after them, which also fixes the order of the legend. StatePoints gives the
 * computed states unprojected, because the axes must be chosen from them before a projection
 * exists.
 */
#include "extension_windows/state_drawing.h"

namespace mirelt {
namespace {

void DrawSaturationStates(SceneDrawing& drawing, const DiagramScene& scene, const Projection& at,
                          DiagramKind kind) {
  const int units = scene.unitSystem;
  const bool hs = kind == DiagramKind::kHs;
  const auto isobars = IsobarsOf(scene);
  for (const SceneIsobar& isobar : isobars) {
    const QColor colour = isobar.ofWetSteam ? kWetColour : kIsobarColour;
    drawing.isobars.push_back(
        {colour, QLineF(at(isobar.line.water), at(isobar.line.steam)), !isobar.ofWetSteam});
    // The wet steam's own isobar adds only its line here; its mark and legend entry come from the
    // wet block below.
    if (isobar.ofWetSteam) continue;
    if (!hs) drawing.marks.push_back({colour, at(isobar.line.water)});
    drawing.marks.push_back({colour, at(isobar.line.steam)});
    // Water and steam on one saturation isobar share a temperature, so the water end serves for
    // both.
    QStringList lines{PressureLine(isobar.pressure, units),
                      TemperatureLine(isobar.line.water.t, units)};
    if (hs) {
      lines << EnthalpyLine("h″", isobar.line.steam.h, units);
    } else {
      lines << EntropyLine("s′", isobar.line.water.s, units);
    }
    lines << EntropyLine("s″", isobar.line.steam.s, units);
    drawing.legend.push_back({colour, true, lines});
  }
  if (scene.wet) {
    const DiagramPoint point = WetPointAt(scene.wet->pressure, scene.wet->dryness, units);
    drawing.marks.push_back({kWetColour, at(point)});
    QStringList lines{PressureLine(scene.wet->pressure, units), TemperatureLine(point.t, units),
                      DrynessLine(scene.wet->dryness)};
    if (hs) lines << EnthalpyLine("h", point.h, units);
    lines << EntropyLine("s", point.s, units);
    // The flag is set only when the last isobar is the wet steam's own. The emptiness test must
    // come first, as back() needs an element.
    drawing.legend.push_back({kWetColour, !isobars.empty() && isobars.back().ofWetSteam, lines});
  }
}

}  // namespace

QPainterPath PathThrough(const std::vector<DiagramPoint>& points, const Projection& at) {
  QPainterPath path;
  for (const DiagramPoint& point : points) {
    // The first point starts the path without a line leading to it; with no points the path stays
    // empty.
    if (path.elementCount() == 0) {
      path.moveTo(at(point));
    } else {
      path.lineTo(at(point));
    }
  }
  return path;
}

SceneDrawing DrawScene(const DiagramScene& scene, const Projection& at, DiagramKind kind) {
  SceneDrawing drawing;
  DrawSaturationStates(drawing, scene, at, kind);
  const int units = scene.unitSystem;
  std::vector<QPointF> marked;
  for (const SceneState& shown : StatesOf(scene)) {
    const State& state = shown.state;
    const QColor colour = shown.earlier ? kEarlierStateColour : kStateColour;
    drawing.curves.push_back({colour, PathThrough(IsobarTo(state, units), at), false});
    const DiagramPoint point = PointOf(state, units);
    marked.push_back(at(point));
    drawing.marks.push_back({colour, marked.back()});
    QStringList lines{PressureLine(state.pressure, units), TemperatureLine(point.t, units)};
    if (state.phase == Phase::kWetSteam) lines << DrynessLine(state.dryness);
    if (kind == DiagramKind::kHs) lines << EnthalpyLine("h", point.h, units);
    lines << EntropyLine("s", point.s, units);
    drawing.legend.push_back({colour, true, lines});
  }
  // One state alone has no way to draw; two are joined by a straight line between their projected
  // points.
  if (marked.size() == 2) {
    QPainterPath expansion(marked.front());
    expansion.lineTo(marked.back());
    drawing.curves.push_back({kStateColour, expansion, true});
  }
  return drawing;
}

std::vector<DiagramPoint> StatePoints(const DiagramScene& scene) {
  std::vector<DiagramPoint> points;
  for (const SceneState& shown : StatesOf(scene)) {
    points.push_back(PointOf(shown.state, scene.unitSystem));
  }
  return points;
}

}  // namespace mirelt
