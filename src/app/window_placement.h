#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

namespace mirelt {

// What a window opening beside the main one must keep clear of, in screen coordinates.
struct Surroundings {
  QRect mainFrame;
  // What the user works with in the main window: the value box with the unit list beside it,
  // and the values and units of the results.
  QRect input;
  QRect results;
  QRect menu;                  // the main window's menu bar, the way to every other window
  std::vector<QRect> others;   // the frames of the other windows beside it that are open
  std::vector<QRect> screens;  // the available area of each screen; the first holds the main
};

// Where a window of frame size `frame` opens beside the main one, as the top left corner of
// its frame. The first place that lies inside one screen and covers neither the main window
// nor another open window, each where it is or else moved into a screen (the main window's
// first): to
// the right of the main window, to its left (tops level), below
// the other windows on either side, beside them, below the main window, above it. Else
// cascaded a title bar's height down and right from another open window, where that hides
// nothing the user reads in the main window. Else the place in the main window's screen that
// hides least of it: the input first, then the results, the menu bar, the other windows. `movedTo`
// is where the user left the window, which it keeps. The window stays inside the screen as far as
// its size allows.
QPoint PlaceBeside(const Surroundings& around, const QSize& frame, std::optional<QPoint> movedTo);

// `corner` moved as little as needed to bring a frame of that size inside `screen`; one
// larger than the screen keeps to its top left corner.
QPoint InsideScreen(QPoint corner, const QSize& frame, const QRect& screen);

}  // namespace mirelt
