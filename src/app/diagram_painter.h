#pragma once

#include <QRectF>
#include <optional>

class QPainter;

namespace mirelt {

// What the T–s diagram shows: the dome in a unit system, the isobar of the main window's
// last calculation and the state of the wet-steam window, each when there is one.
struct DiagramScene {
  int unitSystem = 0;
  std::optional<double> isobarPressure;  // MPa
  struct Wet {
    double pressure;
    double dryness;
    bool operator==(const Wet&) const = default;
  };
  std::optional<Wet> wet;

  bool operator==(const DiagramScene&) const = default;
};

// Draws the whole diagram into `area`: grid, axes with ticks and titles, the dome (dashed and
// noted above 623.15 K), the isobar with its ends marked, the wet-steam point, and a legend
// with the values of the marked points.
void PaintDiagram(QPainter& painter, const QRectF& area, const DiagramScene& scene);

}  // namespace mirelt
