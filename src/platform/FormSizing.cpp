/*
 * Sizes a window's client area, either to a given size or to the box around its shown direct
 * children. FitClientToChildren measures that box, shifts the children so that it starts at the
 * origin, and passes its size to ResizeClient.
 */
#include "platform/FormSizing.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QWidget>

namespace platform {

void FitClientToChildren(QWidget* window) {
    // Hidden controls and other windows take no room in the client area.
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->isHidden())
            controls.append(child);
    if (controls.isEmpty())
        return;
    int left = controls.first()->x(), top = controls.first()->y();
    // Controls spanning x 10 to 50 and 30 to 90 give left 10 and right 90: they move to 0 and 20,
    // and the client becomes 80 wide.
    int right = left, bottom = top;
    for (const QWidget* control : controls) {
        left = qMin(left, control->x());
        top = qMin(top, control->y());
        right = qMax(right, control->x() + control->width());
        bottom = qMax(bottom, control->y() + control->height());
    }
    for (QWidget* control : controls)
        control->move(control->x() - left, control->y() - top);
    ResizeClient(window, QSize(right - left, bottom - top));
}

void ResizeClient(QWidget* window, const QSize& size) {
    const QSize old = window->size();
    window->resize(size);
    if (window->isVisible() || window->size() == old)
        return;
    // Qt puts off a hidden widget's resize event until it is shown; sending one here lets handlers
    // react at once.
    QResizeEvent resized(window->size(), old);
    QCoreApplication::sendEvent(window, &resized);
}

} // namespace platform
