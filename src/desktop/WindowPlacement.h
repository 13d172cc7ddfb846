#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <optional>

class QWidget;

namespace desktop {

// Where a window that belongs to another one, its owner (the main window), goes on the
// desktop. Shown for the first time, it is placed over its owner by its frame, kept on the
// owner's screen. The frame's margins are those the window manager has published; until it
// has, the owner's stand in, and the window is placed again once they are known. A window that
// follows its owner is placed again each time the owner moves, is resized or changes its state
// (a window manager may maximise the owner after this window opened), until the user moves it.
// Shown again, a window stays where it was while that is on a screen. Everything happens on
// the two windows' events: the only wait is for the window manager to carry out a placement,
// and it is short and bounded.
class WindowPlacement : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Where the window goes over its owner.
    enum class Anchor {
        Centred,   // centred over the owner's frame
        BelowMenus // across the owner's middle, its top where the owner's client area begins
    };
    enum class Follow { No, UntilMovedByUser };

    // Watches the window and its parent, the owner; owned by the window.
    WindowPlacement(QWidget* window, Anchor anchor, Follow follow);
    ~WindowPlacement() override;

    // Called as the window is being shown (from its show event).
    void Show();
    // Below the owner's menus, the window also keeps clear of this widget of the owner's (a
    // title line across the top of its client area) while that is shown.
    void KeepBelow(QWidget* widget);

    // Whether the window still follows its owner: it is shown, was placed over the owner and
    // has not been moved by the user since.
    bool Following() const;

    // The margins of a window's frame as the window manager has published them; none while the
    // window has no frame, or the frame is not yet sized around it.
    static QMargins FrameMargins(const QWidget* window);
    // The available area of the screen that a window belongs on.
    static QRect AvailableArea(const QWidget* window);
    // Where a window's controls live: a main window's central widget, else the window itself.
    static QWidget* ClientArea(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Hears on X11 when the window manager publishes the frame's extents, which comes with no
    // event of the toolkit's.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

private:
    QRect OwnerFrame() const;
    void PlaceOverOwner();
    // Places the window again when its frame's margins are not those it was placed by;
    // whether it did.
    bool PlaceByNewMargins();
    // The window was moved: by the window manager as asked, or by the user.
    void FrameMoved(const QPoint& clientAt);

    QWidget* FWindow;
    QPointer<QWidget> FOwner;
    Anchor FAnchor;
    Follow FFollow;
    QPointer<QWidget> FBelow;
    bool FPlaced = false; // placed over its owner once: shown again, it stays
    bool FActive = false; // placed this showing, and not moved by the user since
    // The frame's place last asked of the window manager and not yet reported back, and when.
    std::optional<QPoint> FAsked;
    QElapsedTimer FAskedAt;
    // Where the window manager last put the frame for a placement of ours.
    QPoint FFrameAt;
    // The frame's margins that the last placement went by.
    QMargins FMarginsPlacedBy;
    quint32 FFrameExtentsAtom = 0; // _NET_FRAME_EXTENTS on X11, else none
};

} // namespace desktop
