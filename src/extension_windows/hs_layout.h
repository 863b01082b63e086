#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <vector>

#include "diagram/diagram.h"
#include "extension_windows/plot_axes.h"
#include "extension_windows/plot_legend.h"
#include "extension_windows/plot_shapes.h"

namespace mirelt {

// A line of the chart with its label: an isobar with its pressure, a dryness line with its x.
// The label's place is empty where no free place beside the line was found.
struct LabelledLine {
  QPainterPath path;
  QString label;
  QRectF labelPlace;
};

// Where every part of the h–s diagram goes in an area: PaintHsDiagram draws it, tests measure
// it. The frame is the region a turbine engineer reads, widened to take in every state shown.
struct HsLayout {
  QRectF frame;  // the plot
  DiagramAxis s;
  DiagramAxis h;
  QPainterPath saturation;  // boiling water up to the critical point, dry steam back down
  std::vector<LabelledLine> isobars;
  std::vector<LabelledLine> drynessLines;
  // The isobars of the main window and of the wet steam across the wet region.
  std::vector<DrawnIsobar> sceneIsobars;
  std::vector<DrawnCurve> stateCurves;  // the isobars of the states, the way between them
  // Dry steam of the main window, the wet steam, the states, the critical point in the frame.
  std::vector<DrawnMark> marks;
  QRectF enthalpyTitle;
  std::vector<LegendEntry> legend;
  QRectF legendBox;  // inside the plot where it covers nothing drawn, else right of it
};

HsLayout LayOutHsDiagram(const QRectF& area, const DiagramScene& scene);

}  // namespace mirelt
