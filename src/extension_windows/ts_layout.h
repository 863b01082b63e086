#pragma once

#include <QPainterPath>
#include <QRectF>
#include <vector>

#include "diagram/diagram.h"
#include "extension_windows/plot_axes.h"
#include "extension_windows/plot_legend.h"
#include "extension_windows/plot_shapes.h"

namespace mirelt {

// Where every part of the T–s diagram goes in an area: PaintDiagram draws it, tests measure it.
struct DiagramLayout {
  QRectF frame;  // the plot
  DiagramAxis s;
  DiagramAxis t;
  QPainterPath dome;              // solid, up to 623.15 K
  QPainterPath domeExtrapolated;  // dashed, above
  std::vector<DrawnIsobar> isobars;
  std::vector<DrawnCurve> stateCurves;  // the isobars of the states, the way between them
  std::vector<DrawnMark> marks;  // isobar ends, the wet steam, the states, the critical point
  QRectF temperatureTitle;
  QRectF extrapolationNote;
  QRectF criticalPointNote;
  std::vector<LegendEntry> legend;
  QRectF legendBox;  // inside the plot where it covers nothing drawn, else right of it
};

DiagramLayout LayOutDiagram(const QRectF& area, const DiagramScene& scene);

}  // namespace mirelt
