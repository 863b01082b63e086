#pragma once

#include <QPointF>
#include <functional>
#include <vector>

#include "diagram/diagram.h"
#include "extension_windows/plot_legend.h"
#include "extension_windows/plot_shapes.h"

namespace mirelt {

// The T–s diagram marks both ends of the main window's isobar and gives s′ and s″; the h–s
// diagram marks dry steam alone (boiling water lies far below the turbine's region) and gives
// h″ and s″, and h of every point.
enum class DiagramKind { kTs, kHs };

// What the scene puts on a diagram, each with its legend entry: the main window's isobar
// across the wet region, the wet steam's point (on an isobar of its own at another pressure),
// and the states of the window "Вода и перегретый пар", each on its isobar from the
// saturation line; with an earlier state, the dashed way from it to the last one.
struct SceneDrawing {
  std::vector<DrawnIsobar> isobars;
  std::vector<DrawnCurve> curves;
  std::vector<DrawnMark> marks;
  std::vector<LegendEntry> legend;
};

// Where a diagram puts a point.
using Projection = std::function<QPointF(const DiagramPoint&)>;

// A line through `points` where the diagram puts them.
QPainterPath PathThrough(const std::vector<DiagramPoint>& points, const Projection& at);

// The legend gives p, T, x for wet steam, h on the h–s diagram, and s.
SceneDrawing DrawScene(const DiagramScene& scene, const Projection& at, DiagramKind kind);

// The points of the scene's states, for the frame to take them in.
std::vector<DiagramPoint> StatePoints(const DiagramScene& scene);

}  // namespace mirelt
