/*
 * Geometry tests for finding free places on a diagram, and the drawing of its curves and marks.
 * The tests and the drawing share one mark radius, so Disc describes the same circle that Mark
 * fills. The drawing functions set their own pen, and Mark clears the brush after use.
 */
#include "extension_windows/plot_shapes.h"

#include <QPainter>
#include <algorithm>

namespace mirelt {
namespace {

constexpr double kMarkRadius = 4;

}  // namespace

bool Crosses(const QLineF& segment, const QRectF& rect) {
  // Most segments lie wholly on one side of the rectangle: no need to intersect edges.
  const auto [left, right] = std::minmax({segment.x1(), segment.x2()});
  // The braces matter: this overload of minmax returns values, while minmax(a, b) would return
  // references to temporaries already gone.
  const auto [top, bottom] = std::minmax({segment.y1(), segment.y2()});
  if (right < rect.left() || left > rect.right() || bottom < rect.top() || top > rect.bottom()) {
    return false;
  }
  // Catches a segment wholly inside, which meets no edge.
  if (rect.contains(segment.p1()) || rect.contains(segment.p2())) return true;
  // Both ends are outside here, yet the bounds overlap. For a rectangle from 0 to 10 both ways,
  // (-5, 5)–(15, 5) meets the left edge, while (-5, 8)–(8, 20) passes the corner and meets none.
  const QLineF edges[] = {{rect.topLeft(), rect.topRight()},
                          {rect.topRight(), rect.bottomRight()},
                          {rect.bottomRight(), rect.bottomLeft()},
                          {rect.bottomLeft(), rect.topLeft()}};
  return std::any_of(std::begin(edges), std::end(edges), [&](const QLineF& edge) {
    return segment.intersects(edge, nullptr) == QLineF::BoundedIntersection;
  });
}

// Curves are flattened to straight pieces. Subpaths are tested apart, so the jump between two of
// them does not count as a line. Only the outline matters: a rectangle enclosed by it without
// contact gives false.
bool Crosses(const QPainterPath& path, const QRectF& rect) {
  for (const QPolygonF& polygon : path.toSubpathPolygons()) {
    for (qsizetype i = 1; i < polygon.size(); ++i) {
      if (Crosses(QLineF(polygon[i - 1], polygon[i]), rect)) return true;
    }
  }
  return false;
}

QRectF Disc(const QPointF& at) {
  return {at - QPointF(kMarkRadius, kMarkRadius), QSizeF(2 * kMarkRadius, 2 * kMarkRadius)};
}

// Rectangles that merely share an edge do not count as overlapping, nor do empty ones.
bool CoversAny(const QRectF& place, const std::vector<QRectF>& taken) {
  return std::any_of(taken.begin(), taken.end(),
                     [&](const QRectF& other) { return other.intersects(place); });
}

void Mark(QPainter& painter, const QPointF& at, const QColor& colour) {
  painter.setPen(QPen(colour, 1.5));
  painter.setBrush(colour);
  painter.drawEllipse(at, kMarkRadius, kMarkRadius);
  // A brush left set would fill the paths drawn afterwards.
  painter.setBrush(Qt::NoBrush);
}

void DrawCurve(QPainter& painter, const DrawnCurve& curve) {
  painter.setPen(QPen(curve.colour, 2, curve.dashed ? Qt::DashLine : Qt::SolidLine));
  painter.drawPath(curve.path);
}

void DrawSceneShapes(QPainter& painter, const std::vector<DrawnIsobar>& isobars,
                     const std::vector<DrawnCurve>& curves, const std::vector<DrawnMark>& marks) {
  for (const DrawnIsobar& isobar : isobars) {
    painter.setPen(QPen(isobar.colour, 2));
    painter.drawLine(isobar.line);
  }
  for (const DrawnCurve& curve : curves) DrawCurve(painter, curve);
  for (const DrawnMark& mark : marks) Mark(painter, mark.at, mark.colour);
}

}  // namespace mirelt
