#pragma once

#include <QPoint>
#include <QRect>

namespace vcl {

// The half-open test: left and top edges are inside, right and bottom edges are not.
inline bool PtInRect(const QRect& rect, const QPoint& point) {
    return point.x() >= rect.x() && point.x() < rect.x() + rect.width() && point.y() >= rect.y() &&
           point.y() < rect.y() + rect.height();
}

} // namespace vcl
