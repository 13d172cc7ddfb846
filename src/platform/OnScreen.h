#pragma once

#include <QPoint>
#include <QRect>

namespace platform {

// Where a window's outer rectangle goes so that it lies on the screen's area: a window past
// the right or bottom edge is moved back until that edge lies on the area's edge, one past the
// left or top edge is moved onto it.
QPoint KeepOnScreen(const QRect& frame, const QRect& area);

} // namespace platform
