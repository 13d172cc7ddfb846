#pragma once

#include "Anchors.h"
#include "Events.h"

#include <QTimer>
#include <QWidget>

class QPushButton;
class QStatusBar;

// The small stay-on-top tool window that a highlight circle shows: it hosts the circle's
// option panel above a description memo, the Previous, Next and Done buttons and a status bar.
// Closing it only hides it. The window knows nothing of its owner: it tells of its buttons and
// its activation through signals, which the owner connects.
class TPopupForm : public QWidget {
    Q_OBJECT
    // Every window may carry a Tag; a popup's is the ordinal of its circle's kind.
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
public:
    // Everything that the window adds under its panel besides the memo, in client pixels: a
    // gap above the memo, the margin under it, the buttons and the status bar.
    static const int kBelowPanel;

    // The popup is a window of its own, yet a child of its owner, which destroys it.
    explicit TPopupForm(QWidget* owner);

    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }
    bool CloseOnLeave() const { return FCloseOnLeave; }
    void SetCloseOnLeave(bool value);

    const TNotifyEvent& OnClose() const { return FOnClose; }
    void SetOnClose(TNotifyEvent handler) { FOnClose = std::move(handler); }
    const TNotifyEvent& OnActivate() const { return FOnActivate; }
    void SetOnActivate(TNotifyEvent handler) { FOnActivate = std::move(handler); }
    const TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
    void SetOnDeactivate(TNotifyEvent handler) { FOnDeactivate = std::move(handler); }

    // Builds the status bar, the three buttons and the description memo for the present
    // client size, in tab order; the buttons emit the requests below.
    void CreateControls(int memoHeight, const QStringList& lines);

    // Runs OnClose, then hides the window (it is kept); a hidden window still runs OnClose.
    void RunOnCloseAndHide();
    // Makes the window visible, brings it to the front and activates it.
    void ShowAndActivate();
    // Brings a visible window to the front and activates it, so that its focus control has the
    // input focus again; does nothing to a hidden one.
    void RaiseAndActivate();
    // Moves the window so that its outer rectangle lies on the available area of its owner's
    // screen; while
    // the window manager's frame is not known yet, it does so again once it is.
    void KeepOnScreen();
    // Gives the focus to the option panel's first control (its list), or to the Done button
    // when the window has no panel.
    void FocusFirstControl();
    // Reacts to the pointer leaving the window: closes it when the cursor is outside the
    // outer rectangle and the window is to close on leave.
    void CMMouseLeave();

    QStatusBar* PopupStatus = nullptr;

signals:
    // A button was clicked (Escape clicks Done); Sender is the button.
    void PreviousRequested(QObject* Sender);
    void NextRequested(QObject* Sender);
    void DoneRequested(QObject* Sender);
    // The window became the active window, or stopped being it.
    void ActiveChanged(bool active);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void WatchPointer();
    void Activate();
    void CheckFrame();

    // Shows a focus ring around the control while it has the keyboard focus.
    void MarkFocusOf(QWidget* control);
    // A button of the layout's size, placed once all three are measured.
    QPushButton* AddButton(const char* name, const QString& caption);

    bool FCloseOnLeave = false;
    bool FFrameUnknown = false;
    QPoint FPlace;
    int FTag = 0;
    TNotifyEvent FOnClose;
    TNotifyEvent FOnActivate;
    TNotifyEvent FOnDeactivate;
    // The window manager's frame is not ours: no leave event comes when the pointer leaves
    // it, so the cursor is watched while the window is to close on leave.
    QTimer FPointerWatch;
};
