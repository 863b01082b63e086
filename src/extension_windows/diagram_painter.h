#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <vector>

#include "diagram/diagram.h"

class QPainter;

namespace mirelt {

// One axis of the plot: its ends and the step of its ticks, in the windows' units.
struct DiagramAxis {
  double from;
  double to;
  double step;
};

struct DrawnIsobar {
  QColor colour;
  QLineF line;
  bool endsMarked;
};

struct DrawnMark {
  QColor colour;
  QPointF at;
};

// An entry of the legend: a key drawn like the item it stands for (a line when that item is
// an isobar, always its mark) and the values of the item.
struct LegendEntry {
  QColor colour;
  bool line;
  QStringList lines;
};

// Where every part of the diagram goes in an area: PaintDiagram draws it, tests measure it.
struct DiagramLayout {
  QRectF frame;  // the plot
  DiagramAxis s;
  DiagramAxis t;
  QPainterPath dome;              // solid, up to 623.15 K
  QPainterPath domeExtrapolated;  // dashed, above
  std::vector<DrawnIsobar> isobars;
  std::vector<DrawnMark> marks;  // isobar ends, the wet steam, the critical point
  QRectF temperatureTitle;
  QRectF extrapolationNote;
  QRectF criticalPointNote;
  std::vector<LegendEntry> legend;
  QRectF legendBox;  // inside the plot where it covers nothing drawn, else right of it
};

// The colours of the drawn items, one each.
inline const QColor kDomeColour(20, 60, 160);
inline const QColor kIsobarColour(190, 30, 30);
inline const QColor kWetColour(20, 130, 40);
inline const QColor kCriticalPointColour(0, 0, 0);

// The diagram's font: Liberation Sans, which the windows' "MS Sans Serif" stands for here, then
// the fonts of the same measures, then any sans-serif.
QFont DiagramFont();

DiagramLayout LayOutDiagram(const QRectF& area, const DiagramScene& scene);

// A text of the diagram, set in DiagramFont from the start of its baseline.
struct DiagramText {
  QPointF baseline;
  QColor colour;
  QString text;
};
using DiagramTextSink = std::function<void(const DiagramText&)>;

// Draws the whole diagram into `area`: grid, axes with ticks and titles, the dome (dashed and
// noted above 623.15 K) with its critical point, the isobars with the main one's ends marked,
// the wet-steam point, and a legend with the values of the marked points. With `texts`, every
// text goes there instead of to the painter, for a writer that sets each line whole.
void PaintDiagram(QPainter& painter, const QRectF& area, const DiagramScene& scene,
                  const DiagramTextSink& texts = {});

}  // namespace mirelt
