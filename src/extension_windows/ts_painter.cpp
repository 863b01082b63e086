/*
 * Draws the T–s diagram from one layout computed per call. PaintDiagram lays out the scene, hands
 * the frame, axes, titles and legend to PaintPlot, and passes DrawCurves as the callback for the
 * dome, notes, curves and marks.
 */
#include "extension_windows/ts_painter.h"

#include <QPainter>

#include "app/gui_text.h"
#include "extension_windows/plot_frame.h"

namespace mirelt {
namespace {

void DrawCurves(QPainter& painter, const DiagramLayout& layout, const DiagramTextSink& texts) {
  painter.setPen(QPen(kDomeColour, 2));
  painter.drawPath(layout.dome);
  painter.setPen(QPen(kDomeColour, 2, Qt::DashLine));
  painter.drawPath(layout.domeExtrapolated);
  painter.setPen(kDomeColour);
  WriteInto(painter, texts, layout.extrapolationNote, ToQt(kExtrapolationNote));
  painter.setPen(kCriticalPointColour);
  WriteInto(painter, texts, layout.criticalPointNote, ToQt(kCriticalPointNote));
  // Comes last, so the isobars, state curves and marks lie over the dome and its notes.
  DrawSceneShapes(painter, layout.isobars, layout.stateCurves, layout.marks);
}

}  // namespace

void PaintDiagram(QPainter& painter, const QRectF& area, const DiagramScene& scene,
                  const DiagramTextSink& texts) {
  const DiagramLayout layout = LayOutDiagram(area, scene);
  // The callback holds references to layout and texts, so it must not be kept past this call.
  PaintPlot(painter, area,
            {layout.frame,
             layout.s,
             layout.t,
             {ToQt(EntropyAxisTitle(scene.unitSystem)),
              ToQt(TemperatureAxisTitle(scene.unitSystem)), layout.temperatureTitle},
             layout.legend,
             layout.legendBox},
            texts, [&] { DrawCurves(painter, layout, texts); });
}

}  // namespace mirelt
