#include "OnScreen.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace desktop {

namespace {

// How long after a window is shown again its window manager may still move it: mapped anew,
// it is framed anew, and the frame it had while hidden was only an estimate.
constexpr int kSettleMs = 1000;

void MoveOnScreen(QWidget* window) {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    const QRect frame = window->frameGeometry();
    const QScreen* screen = OwnerScreen(window);
    if (screen == nullptr || WhollyWithinOne(frame, areas))
        return;
    window->move(KeepOnScreen(frame, screen->availableGeometry()));
}

// Brings a window that is being shown onto a screen again each time the window manager
// reports its place or frame, until that has settled.
class SettleWatch : public QObject {
public:
    explicit SettleWatch(QWidget* window) : QObject(window), FWindow(window) {
        FAge.start();
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == FWindow && FWindow->isVisible() &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::UpdateRequest)) {
            if (FAge.hasExpired(kSettleMs))
                deleteLater();
            else
                MoveOnScreen(FWindow);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> FWindow;
    QElapsedTimer FAge;
};

} // namespace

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

QScreen* OwnerScreen(const QWidget* window) {
    const QWidget* owner =
        window->parentWidget() != nullptr ? window->parentWidget()->window() : window;
    if (QScreen* screen = owner->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

void BringOnScreen(QWidget* window) {
    MoveOnScreen(window);
    if (!window->isVisible())
        new SettleWatch(window);
}

} // namespace desktop
