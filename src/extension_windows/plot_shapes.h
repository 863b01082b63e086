#pragma once

#include <QColor>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <vector>

class QPainter;

namespace mirelt {

// The colours of the drawn items, one each.
inline const QColor kDomeColour(20, 60, 160);
inline const QColor kIsobarColour(190, 30, 30);
inline const QColor kWetColour(20, 130, 40);
inline const QColor kCriticalPointColour(0, 0, 0);
// The states of the window "Вода и перегретый пар": the last one and the one before it.
inline const QColor kStateColour(130, 40, 170);
inline const QColor kEarlierStateColour(0, 130, 150);

struct DrawnIsobar {
  QColor colour;
  QLineF line;
  bool endsMarked;
};

struct DrawnMark {
  QColor colour;
  QPointF at;
};

// A line of a state drawn 2 px wide: its isobar, solid, or the dashed way to it from the
// state before.
struct DrawnCurve {
  QColor colour;
  QPainterPath path;
  bool dashed;
};

// Whether a drawn line passes through a rectangle.
bool Crosses(const QLineF& segment, const QRectF& rect);
bool Crosses(const QPainterPath& path, const QRectF& rect);

// The disc of a mark.
QRectF Disc(const QPointF& at);
bool CoversAny(const QRectF& place, const std::vector<QRectF>& taken);

void Mark(QPainter& painter, const QPointF& at, const QColor& colour);
void DrawCurve(QPainter& painter, const DrawnCurve& curve);
// What a scene puts on a diagram, over the diagram's own lines: the isobars across the wet
// region, the states' curves, then every mark.
void DrawSceneShapes(QPainter& painter, const std::vector<DrawnIsobar>& isobars,
                     const std::vector<DrawnCurve>& curves, const std::vector<DrawnMark>& marks);

}  // namespace mirelt
