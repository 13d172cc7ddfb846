/*
 * Computes window and text box sizes from what they hold; fitting a window to its children ends in
 * ResizeClient, so anchors react to that resize as well.
 */
#include "FormSizing.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>
#include <cmath>

namespace vcl {

void FitClientToChildren(QWidget* window) {
    // Hidden controls and other windows take no room in the client area.
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->isHidden())
            controls.append(child);
    if (controls.isEmpty())
        return;
    // The box grows from the first control, not from the origin, so space left of and above the
    // controls is trimmed. Controls at (10, 20) sized 100 by 30 and at (50, 60) sized 80 by 20
    // give a client of 120 by 60, and move to (0, 0) and (40, 40).
    int left = controls.first()->x(), top = controls.first()->y();
    int right = left, bottom = top;
    for (const QWidget* control : controls) {
        left = qMin(left, control->x());
        top = qMin(top, control->y());
        right = qMax(right, control->x() + control->width());
        bottom = qMax(bottom, control->y() + control->height());
    }
    // The children move before the window is resized, so handlers of the resize event find them at
    // their new places.
    for (QWidget* control : controls)
        control->move(control->x() - left, control->y() - top);
    ResizeClient(window, QSize(right - left, bottom - top));
}

void ResizeClient(QWidget* window, const QSize& size) {
    const QSize old = window->size();
    window->resize(size);
    // A visible window has had its event from resize() itself, and an unchanged size needs none.
    if (window->isVisible() || window->size() == old)
        return;
    QResizeEvent resized(window->size(), old);
    QCoreApplication::sendEvent(window, &resized);
}

QSize TextBoxSize(const QAbstractScrollArea* box, const QFont& font, int lines, int columns) {
    // The document keeps a margin around its text inside the box's frame.
    qreal documentMargin = 0;
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        documentMargin = rich->document()->documentMargin();
    else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        documentMargin = plain->document()->documentMargin();
    // Rounded up for each side, so a fractional margin cannot cost the last column or line a
    // pixel.
    const int margins = 2 * static_cast<int>(std::ceil(documentMargin));
    const QFontMetrics metrics(font);
    const int frames = 2 * box->frameWidth();
    const int bar = box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                        ? 0
                        : box->verticalScrollBar()->sizeHint().width();
    return QSize(columns * metrics.averageCharWidth() + margins + frames + bar,
                 lines * metrics.lineSpacing() + margins + frames);
}

} // namespace vcl
