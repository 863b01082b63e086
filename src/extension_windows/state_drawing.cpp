#include "extension_windows/state_drawing.h"

namespace mirelt {

StatesDrawing DrawStates(const DiagramScene& scene, const Projection& at, bool withEnthalpy) {
  StatesDrawing drawing;
  const int units = scene.unitSystem;
  std::vector<QPointF> marked;
  for (const SceneState& shown : StatesOf(scene)) {
    const State& state = shown.state;
    const QColor colour = shown.earlier ? kEarlierStateColour : kStateColour;
    QPainterPath isobar;
    for (const DiagramPoint& point : IsobarTo(state, units)) {
      if (isobar.elementCount() == 0) {
        isobar.moveTo(at(point));
      } else {
        isobar.lineTo(at(point));
      }
    }
    drawing.curves.push_back({colour, isobar, false});
    const DiagramPoint point = PointOf(state, units);
    marked.push_back(at(point));
    drawing.marks.push_back({colour, marked.back()});
    QStringList lines{PressureLine(state.pressure, units), TemperatureLine(point.t, units)};
    if (state.phase == Phase::kWetSteam) lines << DrynessLine(state.dryness);
    if (withEnthalpy) lines << EnthalpyLine("h", point.h, units);
    lines << EntropyLine("s", point.s, units);
    drawing.legend.push_back({colour, true, lines});
  }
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
