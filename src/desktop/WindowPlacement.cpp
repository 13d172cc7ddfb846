#include "WindowPlacement.h"

#include "OnScreen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMoveEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace desktop {

namespace {

// How long the window manager may take to carry out a placement: moves to elsewhere in that
// time are its own steps on the way (framing the window, say), later ones are the user's.
constexpr int kWindowManagerMs = 1000;
// A window manager may put a frame a pixel or two off the place asked for.
constexpr int kNear = 2;

bool Near(const QPoint& a, const QPoint& b) {
    return (a - b).manhattanLength() <= kNear;
}

} // namespace

WindowPlacement::WindowPlacement(QWidget* window, Anchor anchor, Follow follow)
    : QObject(window), FWindow(window), FOwner(window->parentWidget()), FAnchor(anchor),
      FFollow(follow) {
    window->installEventFilter(this);
    if (FOwner != nullptr)
        FOwner->installEventFilter(this);
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    const char name[] = "_NET_FRAME_EXTENTS";
    xcb_connection_t* connection = x11->connection();
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof(name) - 1, name),
                              nullptr),
        &std::free);
    if (reply == nullptr)
        return;
    FFrameExtentsAtom = reply->atom;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowPlacement::~WindowPlacement() {
    if (FFrameExtentsAtom != 0 && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void WindowPlacement::Show() {
    if (FPlaced) {
        BringOnScreen(FWindow);
        return;
    }
    FPlaced = true;
    FActive = true;
    // Moves are read from the toolkit's window, whose move events carry the place that the
    // window manager reported at the time, where the widget hears of the latest place only.
    if (QWindow* handle = FWindow->windowHandle())
        handle->installEventFilter(this);
    PlaceOverOwner();
}

bool WindowPlacement::Following() const {
    return FActive && FFollow == Follow::UntilMovedByUser;
}

QMargins WindowPlacement::FrameMargins(const QWidget* window) {
    // The toolkit's window asks the window manager; the widget's own record of its frame is
    // renewed only when the window moves or is resized. A frame that the window manager has
    // made but not yet sized around the window gives negative margins.
    const QWindow* handle = window->windowHandle();
    if (handle == nullptr)
        return {};
    const QMargins margins = handle->frameMargins();
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return {};
    return margins;
}

QRect WindowPlacement::AvailableArea(const QWidget* window) {
    const QScreen* screen = OwnerScreen(window);
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QWidget* WindowPlacement::ClientArea(QWidget* window) {
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget())
        return main->centralWidget();
    return window;
}

void WindowPlacement::KeepBelow(QWidget* widget) {
    FBelow = widget;
}

QRect WindowPlacement::OwnerFrame() const {
    // The toolkit's window asks the window manager for the frame each time.
    const QWindow* handle = FOwner->windowHandle();
    return handle != nullptr ? handle->frameGeometry() : FOwner->frameGeometry();
}

void WindowPlacement::PlaceOverOwner() {
    if (FOwner == nullptr)
        return;
    const QRect ownerFrame = OwnerFrame();
    // Before the window manager has framed this window, the owner's frame is the estimate of
    // its frame, both having the same decorations.
    const QMargins margins = FrameMargins(FWindow);
    const bool framed = !margins.isNull();
    const QSize outer = framed ? FWindow->size().grownBy(margins)
                               : FWindow->size() + (ownerFrame.size() - FOwner->size());
    QPoint wanted(ownerFrame.x() + (ownerFrame.width() - outer.width()) / 2,
                  ownerFrame.y() + (ownerFrame.height() - outer.height()) / 2);
    if (FAnchor == Anchor::BelowMenus) {
        int top = ClientArea(FOwner)->mapToGlobal(QPoint(0, 0)).y();
        if (FBelow != nullptr && FBelow->isVisible())
            top = std::max(top, FBelow->mapToGlobal(QPoint(0, FBelow->height())).y());
        wanted.setY(top);
    }
    const QRect area = AvailableArea(FWindow);
    QPoint place = area.isValid() ? KeepOnScreen(QRect(wanted, outer), area) : wanted;
    FMarginsPlacedBy = margins;
    if (framed) {
        // Nothing to ask where it is on its way there, or is there with nothing on its way.
        if (FAsked && Near(*FAsked, place) && !FAskedAt.hasExpired(kWindowManagerMs))
            return;
        const QPoint at = FWindow->windowHandle()->framePosition();
        if (!FAsked && FWindow->isVisible() && Near(at, place)) {
            FFrameAt = at;
            return;
        }
        // Placed by its frame through the toolkit's window, which knows the frame even where
        // the widget has not heard of it yet.
        FWindow->windowHandle()->setFramePosition(place);
    } else {
        // Some window managers put the client area where the frame was asked for: below the
        // menus, the frame's top is estimated from the owner's, which leaves the window at
        // worst a title bar lower, still clear of the menus.
        if (FAnchor == Anchor::BelowMenus)
            place += FOwner->geometry().topLeft() - ownerFrame.topLeft();
        FWindow->move(place);
    }
    FAsked = place;
    FAskedAt.start();
}

void WindowPlacement::FrameMoved(const QPoint& clientAt) {
    const QMargins margins = FrameMargins(FWindow);
    const QPoint at = clientAt - QPoint(margins.left(), margins.top());
    if (FAsked) {
        if (Near(at, *FAsked)) {
            FFrameAt = at;
            FAsked.reset();
            return;
        }
        if (!FAskedAt.hasExpired(kWindowManagerMs)) {
            FFrameAt = at; // the window manager on its way
            return;
        }
        FAsked.reset();
    }
    if (!Near(at, FFrameAt))
        FActive = false; // a move the program did not ask for: the user's
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == FOwner && watched != FWindow) {
        if (Following() && FWindow->isVisible() &&
            (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange))
            PlaceOverOwner();
        return false;
    }
    if (watched == FWindow && type == QEvent::Hide) {
        FActive = false;
        FAsked.reset();
        return false;
    }
    if (!FActive || !FWindow->isVisible() || FWindow->windowHandle() == nullptr)
        return false;
    const bool windowMoved = watched == FWindow->windowHandle() && type == QEvent::Move;
    if (windowMoved ||
        (watched == FWindow && (type == QEvent::Resize || type == QEvent::UpdateRequest))) {
        // The window manager may publish the frame's margins along with the window's place,
        // or by the time the window is first painted.
        if (!PlaceByNewMargins() && windowMoved)
            FrameMoved(static_cast<QMoveEvent*>(event)->pos());
    }
    return false;
}

bool WindowPlacement::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !FActive || FWindow->internalWinId() == 0)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (property->atom != FFrameExtentsAtom || property->window != FWindow->internalWinId())
        return false;
    // The toolkit reads the new extents once it has handled the event itself.
    QMetaObject::invokeMethod(
        this, [this] { PlaceByNewMargins(); }, Qt::QueuedConnection);
    return false;
}

bool WindowPlacement::PlaceByNewMargins() {
    if (!FActive || !FWindow->isVisible() || FrameMargins(FWindow) == FMarginsPlacedBy)
        return false;
    // A place asked by other margins may be one of the client area, not of the frame.
    FAsked.reset();
    PlaceOverOwner(); // placed by an estimate, or by a frame measured too early
    return true;
}

} // namespace desktop
