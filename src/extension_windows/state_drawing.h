#pragma once

#include <QPointF>
#include <functional>
#include <vector>

#include "diagram/diagram.h"
#include "extension_windows/plot_legend.h"
#include "extension_windows/plot_shapes.h"

namespace mirelt {

// The states of the window "Вода и перегретый пар" as either diagram draws them: each its
// isobar from the saturation line, its mark and its legend entry; with an earlier state, the
// dashed way from it to the last one.
struct StatesDrawing {
  std::vector<DrawnCurve> curves;
  std::vector<DrawnMark> marks;
  std::vector<LegendEntry> legend;
};

// Where a diagram puts a point.
using Projection = std::function<QPointF(const DiagramPoint&)>;

// The legend gives p, T, x for wet steam, h where `withEnthalpy`, and s.
StatesDrawing DrawStates(const DiagramScene& scene, const Projection& at, bool withEnthalpy);

// The points of the scene's states, for the frame to take them in.
std::vector<DiagramPoint> StatePoints(const DiagramScene& scene);

}  // namespace mirelt
