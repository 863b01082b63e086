#pragma once

#include <QSize>
#include <QString>

#include "diagram/diagram.h"

class QIODevice;

namespace mirelt {

// Writes the diagram as it is painted at `size` as an SVG document of that size in pixels.
// Every text is one text element in the diagram's fonts, each named with its fallbacks, so
// that a renderer with other fonts or metrics never runs a number into its unit. False when
// the drawing or the write fails.
bool WriteDiagramSvg(QIODevice& device, const QSize& size, const QString& title,
                     const DiagramScene& scene);

}  // namespace mirelt
