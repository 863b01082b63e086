#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace mirelt {

// Where a window beside the main one goes, as the top left corner of its frame. To the right
// of the main window's frame `mainFrame`, or to its left when `screen` (the available area)
// has no room there; with room on neither side, on the roomier side against the screen's
// edge. Tops are level. `movedTo` is where the user left the window, which it keeps. The
// window stays inside the screen as far as its size allows.
QPoint PlaceBeside(const QRect& mainFrame, const QSize& frame, const QRect& screen,
                   std::optional<QPoint> movedTo);

}  // namespace mirelt
