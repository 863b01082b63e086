#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "extension_windows/plot_text.h"

class QPainter;

namespace mirelt {

// One axis of a plot: its ends and the step of its ticks, in the windows' units.
struct DiagramAxis {
  double from;
  double to;
  double step;
};

// From the tick at or below `low` to the tick at or above `high`, about `ticks` steps apart.
DiagramAxis AxisAround(double low, double high, int ticks = 7);
// From `from` itself to the tick at or above `high`.
DiagramAxis AxisFrom(double from, double high);

// Where a value pair falls in a plot's frame.
class PlotMapping {
 public:
  PlotMapping(const QRectF& frame, const DiagramAxis& x, const DiagramAxis& y)
      : frame_(frame), x_(x), y_(y) {}
  QPointF At(double x, double y) const {
    return {frame_.left() + (x - x_.from) / (x_.to - x_.from) * frame_.width(),
            frame_.bottom() - (y - y_.from) / (y_.to - y_.from) * frame_.height()};
  }

 private:
  QRectF frame_;
  DiagramAxis x_;
  DiagramAxis y_;
};

// The titles of a plot's axes: the horizontal one centred under the tick labels, the vertical
// one in its rectangle inside the plot's upper left corner.
struct AxisTitles {
  QString x;
  QString y;
  QRectF yPlace;
};

// Where the vertical axis's title goes in `frame`.
QRectF VerticalTitlePlace(const QRectF& frame, const QString& title);

// The grid, the frame, the ticks' labels and the axes' titles.
void DrawGridAndAxes(QPainter& painter, const QRectF& frame, const DiagramAxis& x,
                     const DiagramAxis& y, const AxisTitles& titles, const DiagramTextSink& texts);

}  // namespace mirelt
