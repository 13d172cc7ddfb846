#include "ScreenWatch.h"

#include "OnScreen.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace desktop {

ScreenWatch::ScreenWatch(QObject* parent) : QObject(parent) {
    for (QScreen* screen : QGuiApplication::screens())
        Watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        Watch(screen);
        Schedule();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenWatch::Schedule);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &ScreenWatch::Schedule);
}

void ScreenWatch::Watch(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, &ScreenWatch::Schedule);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenWatch::Schedule);
}

void ScreenWatch::Schedule() {
    // A change comes as several signals, and a removed screen's windows move to another one
    // only after the signal: the windows are looked at once all of it is through.
    if (FScheduled)
        return;
    FScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FScheduled = false;
            BringWindowsBack();
        },
        Qt::QueuedConnection);
}

void ScreenWatch::BringWindowsBack() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() ||
            (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) ||
            (window->windowState() &
             (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            continue;
        BringOnScreen(window);
    }
}

} // namespace desktop
