#include "app/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ranges>
#include <tuple>

namespace mirelt {
namespace {

// Between the main window and the one beside it.
constexpr int kGap = 8;
// A cascade step: the height of a title bar, so that each window's title stays in sight.
constexpr int kTitleBar = 30;
// The search for the place that hides least tries every this many pixels.
constexpr int kSearchStep = 8;

std::int64_t Area(const QRect& rect) {
  return rect.isEmpty() ? 0 : std::int64_t{rect.width()} * rect.height();
}

// Places in order of preference, not yet brought inside a screen.
std::vector<QPoint> BesideOrBelow(const Surroundings& around, const QSize& frame) {
  const QRect& main = around.mainFrame;
  const int right = main.right() + 1 + kGap;
  const int left = main.left() - kGap - frame.width();
  std::vector<QPoint> places{{right, main.top()}, {left, main.top()}};
  for (const QRect& other : around.others) {
    places.push_back({right, other.bottom() + 1 + kGap});
    places.push_back({left, other.bottom() + 1 + kGap});
  }
  for (const QRect& other : around.others) {
    places.push_back({other.right() + 1 + kGap, other.top()});
    places.push_back({other.left() - kGap - frame.width(), other.top()});
  }
  places.push_back({main.left(), main.bottom() + 1 + kGap});
  for (const QRect& other : around.others) {
    places.push_back({other.right() + 1 + kGap, main.bottom() + 1 + kGap});
  }
  places.push_back({main.left(), main.top() - kGap - frame.height()});
  return places;
}

bool InsideAScreen(const QRect& window, const Surroundings& around) {
  return std::ranges::any_of(around.screens,
                             [&](const QRect& screen) { return screen.contains(window); });
}

std::int64_t OthersHidden(const QRect& window, const Surroundings& around) {
  std::int64_t hidden = 0;
  for (const QRect& other : around.others) hidden += Area(window & other);
  return hidden;
}

bool HidesMainValues(const QRect& window, const Surroundings& around) {
  return window.intersects(around.input) || window.intersects(around.results);
}

// Over the main window's screen, the place that hides least: of the input, of the results,
// of the menu bar, of the other windows, then the nearest to `preferred`.
QPoint LeastHiding(const Surroundings& around, const QSize& frame, QPoint preferred) {
  const QRect& screen = around.screens.front();
  const QPoint last = InsideScreen(screen.bottomRight(), frame, screen);
  const auto cost = [&](QPoint at) {
    const QRect window(at, frame);
    return std::make_tuple(Area(window & around.input), Area(window & around.results),
                           Area(window & around.menu), OthersHidden(window, around),
                           std::abs(at.x() - preferred.x()) + std::abs(at.y() - preferred.y()));
  };
  QPoint best = InsideScreen(preferred, frame, screen);
  auto bestCost = cost(best);
  for (int y = screen.top();; y = std::min(y + kSearchStep, last.y())) {
    for (int x = screen.left();; x = std::min(x + kSearchStep, last.x())) {
      const auto here = cost({x, y});
      if (here < bestCost) {
        bestCost = here;
        best = {x, y};
      }
      if (x >= last.x()) break;
    }
    if (y >= last.y()) break;
  }
  return best;
}

}  // namespace

QPoint InsideScreen(QPoint corner, const QSize& frame, const QRect& screen) {
  corner.setX(std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - frame.width())));
  corner.setY(std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - frame.height())));
  return corner;
}

QPoint PlaceBeside(const Surroundings& around, const QSize& frame, std::optional<QPoint> movedTo) {
  if (movedTo) {
    // Kept on the screen that shows most of it.
    const QRect window(*movedTo, frame);
    const QRect* shows = &around.screens.front();
    for (const QRect& screen : around.screens) {
      if (Area(window & screen) > Area(window & *shows)) shows = &screen;
    }
    return InsideScreen(*movedTo, frame, *shows);
  }
  const std::vector<QPoint> places = BesideOrBelow(around, frame);
  for (const QPoint& place : places) {
    // Where it is, or moved into a screen, the main window's first: tops level as far as the
    // screen lets.
    std::vector<QPoint> moved{place};
    for (const QRect& screen : around.screens) moved.push_back(InsideScreen(place, frame, screen));
    for (const QPoint& at : moved) {
      const QRect window(at, frame);
      if (InsideAScreen(window, around) && !window.intersects(around.mainFrame) &&
          OthersHidden(window, around) == 0) {
        return at;
      }
    }
  }
  for (const QRect& other : around.others) {
    const QRect window(other.topLeft() + QPoint(kTitleBar, kTitleBar), frame);
    if (InsideAScreen(window, around) && !HidesMainValues(window, around)) return window.topLeft();
  }
  return LeastHiding(around, frame, places.front());
}

}  // namespace mirelt
