#include "platform/OnScreen.h"

namespace platform {

QPoint KeepOnScreen(const QRect& frame, const QRect& area) {
    QPoint place = frame.topLeft();
    if (place.x() < area.left())
        place.setX(area.left());
    else if (place.x() + frame.width() > area.left() + area.width())
        place.setX(area.left() + area.width() - frame.width());
    if (place.y() < area.top())
        place.setY(area.top());
    else if (place.y() + frame.height() > area.top() + area.height())
        place.setY(area.top() + area.height() - frame.height());
    return place;
}

} // namespace platform
