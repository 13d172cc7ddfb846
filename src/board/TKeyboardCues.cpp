/*
 * An event filter on the whole application tracks the kind of input last used, and Changed goes
 * out only when that state flips.
 */
#include "TKeyboardCues.h"

#include <QCoreApplication>
#include <QEvent>

TKeyboardCues::TKeyboardCues(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

TKeyboardCues::~TKeyboardCues() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void TKeyboardCues::SetShown(bool shown) {
    // Repeated key presses stop here, so listeners are not made to repaint for each one.
    if (shown == FShown)
        return;
    FShown = shown;
    emit Changed(FShown);
}

bool TKeyboardCues::eventFilter(QObject* watched, QEvent* event) {
    // Input passes here once for each object on its way; the first one decides.
    if (event->type() == QEvent::KeyPress)
        SetShown(true);
    else if (event->type() == QEvent::MouseButtonPress)
        SetShown(false);
    // QObject's filter returns false, so the press still reaches its target.
    return QObject::eventFilter(watched, event);
}
