#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

#include "extension_windows/plot_text.h"

class QIODevice;
class QPainter;

namespace mirelt {

// Paints a diagram into an area, handing its texts to the sink.
using DiagramPaint =
    std::function<void(QPainter& painter, const QRect& area, const DiagramTextSink& texts)>;

// Writes the diagram as `paint` draws it at `size` as an SVG document of that size in pixels.
// Every text is one text element in the diagram's fonts, each named with its fallbacks, so
// that a renderer with other fonts or metrics never runs a number into its unit. False when
// the drawing or the write fails.
bool WriteDiagramSvg(QIODevice& device, const QSize& size, const QString& title,
                     const DiagramPaint& paint);

}  // namespace mirelt
