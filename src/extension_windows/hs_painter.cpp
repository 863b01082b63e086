/*
 * Paints the h–s diagram from a finished layout. LayOutHsDiagram fixes every position first;
 * PaintPlot then draws the surroundings and calls back into DrawCurves once the clip is set to the
 * frame. DrawCurves stacks its content from the chart's own lines up to the marks of the scene,
 * and the text sink is handed down to every label.
 */
#include "extension_windows/hs_painter.h"

#include <QPainter>

#include "app/gui_text.h"
#include "extension_windows/plot_frame.h"

namespace mirelt {
namespace {

const QColor kChartIsobarColour(110, 110, 110);

void DrawLines(QPainter& painter, const std::vector<LabelledLine>& lines, const QPen& pen) {
  painter.setPen(pen);
  for (const LabelledLine& line : lines) painter.drawPath(line.path);
}

void DrawLabels(QPainter& painter, const std::vector<LabelledLine>& lines, const QColor& colour,
                const DiagramTextSink& texts) {
  for (const LabelledLine& line : lines) {
    if (line.labelPlace.isEmpty()) continue;
    painter.fillRect(line.labelPlace, Qt::white);
    painter.setPen(colour);
    WriteInto(painter, texts, line.labelPlace, line.label);
  }
}

void DrawCurves(QPainter& painter, const HsLayout& layout, const DiagramTextSink& texts) {
  DrawLines(painter, layout.drynessLines, QPen(kDomeColour, 1, Qt::DashLine));
  DrawLines(painter, layout.isobars, QPen(kChartIsobarColour, 1));
  // Labels wait until both families of lines are drawn: their white boxes blank what lies beneath,
  // and an isobar drawn later would run through a dryness label.
  DrawLabels(painter, layout.drynessLines, kDomeColour, texts);
  DrawLabels(painter, layout.isobars, kChartIsobarColour, texts);
  painter.setPen(QPen(kDomeColour, 2));
  painter.drawPath(layout.saturation);
  DrawSceneShapes(painter, layout.sceneIsobars, layout.stateCurves, layout.marks);
}

}  // namespace

void PaintHsDiagram(QPainter& painter, const QRectF& area, const DiagramScene& scene,
                    const DiagramTextSink& texts) {
  const HsLayout layout = LayOutHsDiagram(area, scene);
  // PlotFrame keeps only a reference to the legend, so `layout` has to outlive this call.
  PaintPlot(painter, area,
            {layout.frame,
             layout.s,
             layout.h,
             {ToQt(EntropyAxisTitle(scene.unitSystem)), ToQt(EnthalpyAxisTitle(scene.unitSystem)),
              layout.enthalpyTitle},
             layout.legend,
             layout.legendBox},
            texts, [&] { DrawCurves(painter, layout, texts); });
}

}  // namespace mirelt
