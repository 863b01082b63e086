#pragma once

#include <QRectF>
#include <functional>
#include <vector>

#include "extension_windows/plot_axes.h"
#include "extension_windows/plot_legend.h"
#include "extension_windows/plot_text.h"

class QPainter;

namespace mirelt {

// Where a diagram's frame, axes and legend go.
struct PlotFrame {
  QRectF frame;
  DiagramAxis x;
  DiagramAxis y;
  AxisTitles titles;
  const std::vector<LegendEntry>& legend;
  QRectF legendBox;
};

// A diagram on white in `area`: its grid and axes, what `drawCurves` draws clipped to the plot,
// and the legend over it all.
void PaintPlot(QPainter& painter, const QRectF& area, const PlotFrame& plot,
               const DiagramTextSink& texts, const std::function<void()>& drawCurves);

}  // namespace mirelt
