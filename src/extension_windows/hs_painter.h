#pragma once

#include <QRectF>

#include "diagram/diagram.h"
#include "extension_windows/hs_layout.h"
#include "extension_windows/plot_text.h"

class QPainter;

namespace mirelt {

// Draws the whole h–s diagram into `area`: grid, axes, the dryness lines and the isobars with
// their labels, the saturation line with the critical point, the main window's and the wet
// steam's isobars and points, the states with the way between them, and the legend. With
// `texts`, every text goes there instead of to the painter.
void PaintHsDiagram(QPainter& painter, const QRectF& area, const DiagramScene& scene,
                    const DiagramTextSink& texts = {});

}  // namespace mirelt
