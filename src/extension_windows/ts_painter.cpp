#include "extension_windows/ts_painter.h"

#include <QPainter>

namespace mirelt {
namespace {

void DrawCurves(QPainter& painter, const DiagramLayout& layout, const DiagramTextSink& texts) {
  painter.setPen(QPen(kDomeColour, 2));
  painter.drawPath(layout.dome);
  painter.setPen(QPen(kDomeColour, 2, Qt::DashLine));
  painter.drawPath(layout.domeExtrapolated);
  painter.setPen(kDomeColour);
  WriteInto(painter, texts, layout.extrapolationNote, Text(kExtrapolationNote));
  painter.setPen(kCriticalPointColour);
  WriteInto(painter, texts, layout.criticalPointNote, Text(kCriticalPointNote));
  for (const DrawnIsobar& isobar : layout.isobars) {
    painter.setPen(QPen(isobar.colour, 2));
    painter.drawLine(isobar.line);
  }
  for (const DrawnCurve& curve : layout.stateCurves) DrawCurve(painter, curve);
  for (const DrawnMark& mark : layout.marks) Mark(painter, mark.at, mark.colour);
}

}  // namespace

void PaintDiagram(QPainter& painter, const QRectF& area, const DiagramScene& scene,
                  const DiagramTextSink& texts) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(DiagramFont());
  painter.fillRect(area, Qt::white);
  const DiagramLayout layout = LayOutDiagram(area, scene);
  DrawGridAndAxes(painter, layout.frame, layout.s, layout.t,
                  {Text(EntropyAxisTitle(scene.unitSystem)),
                   Text(TemperatureAxisTitle(scene.unitSystem)), layout.temperatureTitle},
                  texts);
  painter.setClipRect(layout.frame);
  DrawCurves(painter, layout, texts);
  painter.setClipping(false);
  DrawLegend(painter, layout.legend, layout.legendBox, texts);
  painter.restore();
}

}  // namespace mirelt
