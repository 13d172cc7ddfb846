/*
 * Moves a window back onto a screen when no single screen's available area holds its whole outer
 * frame. BringOnScreen collects the areas and, if none fits, moves the window to where
 * KeepOnScreen puts it on the screen chosen by OwnerScreen.
 */
#include "platform/OnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

// The left and top checks come last, so they win for a frame larger than the area: 1200 wide on an
// area from 0 to 1000, x becomes -200 and then 0.
QPoint KeepOnScreen(const QRect& frame, const QRect& area) {
    QPoint place = frame.topLeft();
    if (place.x() + frame.width() > area.left() + area.width())
        place.setX(area.left() + area.width() - frame.width());
    if (place.x() < area.left())
        place.setX(area.left());
    if (place.y() + frame.height() > area.top() + area.height())
        place.setY(area.top() + area.height() - frame.height());
    if (place.y() < area.top())
        place.setY(area.top());
    return place;
}

bool WhollyWithinOne(const QRect& frame, const QList<QRect>& areas) {
    return std::any_of(areas.begin(), areas.end(),
                       [&frame](const QRect& area) { return area.contains(frame); });
}

// A window with a parent goes to the screen of the parent's window, not to its own.
QScreen* OwnerScreen(const QWidget* window) {
    const QWidget* owner =
        window->parentWidget() != nullptr ? window->parentWidget()->window() : window;
    if (QScreen* screen = owner->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

void BringOnScreen(QWidget* window) {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    const QRect frame = window->frameGeometry();
    const QScreen* screen = OwnerScreen(window);
    if (screen == nullptr || WhollyWithinOne(frame, areas))
        return;
    window->move(KeepOnScreen(frame, screen->availableGeometry()));
}

} // namespace platform
