#pragma once

#include <QRectF>

#include "diagram/diagram.h"
#include "extension_windows/plot_text.h"
#include "extension_windows/ts_layout.h"

class QPainter;

namespace mirelt {

// Draws the whole T–s diagram into `area`: grid, axes with ticks and titles, the dome (dashed
// and noted above 623.15 K) with its critical point, the isobars with the main one's ends
// marked, the wet-steam point, the states of the window "Вода и перегретый пар" on their
// isobars, and a legend with the values of the marked points. With `texts`, every text goes
// there instead of to the painter, for a writer that sets each line whole.
void PaintDiagram(QPainter& painter, const QRectF& area, const DiagramScene& scene,
                  const DiagramTextSink& texts = {});

}  // namespace mirelt
