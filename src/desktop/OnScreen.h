#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

namespace desktop {

// Where a window's outer rectangle goes so that it lies on the screen's area: a window past
// the right or bottom edge is moved back until that edge lies on the area's edge, one past the
// left or top edge is moved onto it. A window larger than the area keeps its top left corner,
// with the title bar and the close box, on the area.
QPoint KeepOnScreen(const QRect& frame, const QRect& area);

// Whether the outer rectangle lies wholly within one of the areas.
bool WhollyWithinOne(const QRect& frame, const QList<QRect>& areas);

// The screen that a window belongs on: that of the window it belongs to (the window of its
// parent), else its own, else the primary one.
QScreen* OwnerScreen(const QWidget* window);

// A window that is shown again keeps its place while its frame lies wholly within a screen's
// available area; otherwise it moves just as far as it takes to lie on its owner's screen.
// Called before the window is shown, it does so again while the window manager frames it.
void BringOnScreen(QWidget* window);

} // namespace desktop
