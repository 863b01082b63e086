/*
 * Fixes the drawing order and painter state shared by plots: background, axes, clipped curves,
 * legend, with the caller's painter state restored at the end.
 */
#include "extension_windows/plot_frame.h"

#include <QPainter>

namespace mirelt {

void PaintPlot(QPainter& painter, const QRectF& area, const PlotFrame& plot,
               const DiagramTextSink& texts, const std::function<void()>& drawCurves) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(DiagramFont());
  painter.fillRect(area, Qt::white);
  DrawGridAndAxes(painter, plot.frame, plot.x, plot.y, plot.titles, texts);
  painter.setClipRect(plot.frame);
  drawCurves();
  // The legend box may lie right of the frame, where the clip would cut it away.
  painter.setClipping(false);
  DrawLegend(painter, plot.legend, plot.legendBox, texts);
  painter.restore();
}

}  // namespace mirelt
