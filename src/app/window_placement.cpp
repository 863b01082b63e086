#include "app/window_placement.h"

#include <algorithm>

namespace mirelt {
namespace {

// Between the main window and the one beside it.
constexpr int kGap = 8;

// The corner moved as little as needed to bring the window inside the screen; one larger
// than the screen keeps to its top left corner.
QPoint Inside(QPoint corner, const QSize& frame, const QRect& screen) {
  corner.setX(std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - frame.width())));
  corner.setY(std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - frame.height())));
  return corner;
}

}  // namespace

QPoint PlaceBeside(const QRect& mainFrame, const QSize& frame, const QRect& screen,
                   std::optional<QPoint> movedTo) {
  if (movedTo) return Inside(*movedTo, frame, screen);
  const int right = mainFrame.right() + 1 + kGap;
  const int left = mainFrame.left() - kGap - frame.width();
  const int roomRight = screen.right() + 1 - right;
  const int roomLeft = left + frame.width() - screen.left();
  const bool toTheLeft =
      roomRight < frame.width() && (left >= screen.left() || roomLeft > roomRight);
  return Inside({toTheLeft ? left : right, mainFrame.top()}, frame, screen);
}

}  // namespace mirelt
