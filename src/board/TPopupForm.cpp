#include "TPopupForm.h"

#include "DisplayPlatform.h"
#include "FormSizing.h"
#include "OnScreen.h"
#include "SkipTaskbar.h"
#include "TRadioPanel.h"
#include "TextFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFocusFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

namespace {

constexpr int kPointerWatchMs = 50;
// The bottom rows: a row of 58 x 25 buttons right over a 19-pixel status bar, with a margin
// of 6 between the memo and the buttons and at the sides; the memo starts a pixel below the
// panel.
constexpr int kStatusHeight = 19;
constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 25;
constexpr int kButtonsFromBottom = kStatusHeight + kButtonHeight;
constexpr int kMargin = 6;
// The least room between two buttons, as the layout's smallest popup leaves it.
constexpr int kButtonGap = 4;
constexpr int kPanelGap = 1;
// A tool window's title bar: its caption and a close box, nothing to minimise or maximise, so
// that the caption has the room. Window managers read these through the Motif hints.
constexpr Qt::WindowFlags kPopupFlags = Qt::Tool | Qt::WindowStaysOnTopHint |
                                        Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowCloseButtonHint;

} // namespace

const int TPopupForm::kBelowPanel = kPanelGap + kMargin + kButtonsFromBottom;

TPopupForm::TPopupForm(QWidget* owner) : QWidget(owner, kPopupFlags) {
    // A helper of the main window, not a program of its own: no taskbar button, no pager.
    desktop::SkipTaskbar(this);
    FPointerWatch.setInterval(kPointerWatchMs);
    connect(&FPointerWatch, &QTimer::timeout, this, &TPopupForm::WatchPointer);
}

void TPopupForm::SetCloseOnLeave(bool value) {
    FCloseOnLeave = value;
    if (FCloseOnLeave)
        FPointerWatch.start();
    else
        FPointerWatch.stop();
}

void TPopupForm::RunOnCloseAndHide() {
    if (FOnClose)
        FOnClose(this);
    hide();
}

void TPopupForm::ShowAndActivate() {
    show();
    raise();
    Activate();
}

void TPopupForm::RaiseAndActivate() {
    if (!isVisible())
        return;
    raise();
    Activate();
}

void TPopupForm::Activate() {
    // On Wayland the compositor alone activates windows (a newly shown one, as a rule), and
    // Qt would warn at every request.
    if (desktop::PlacesWindows())
        activateWindow();
}

void TPopupForm::KeepOnScreen() {
    // The screen of the window that the popup belongs to, wherever that window is.
    const QScreen* screen = desktop::OwnerScreen(this);
    if (screen == nullptr)
        return;
    FPlace = desktop::KeepOnScreen(frameGeometry(), screen->availableGeometry());
    move(FPlace);
    // Before the first show the window manager's frame is not known and the client size
    // stands in for the outer size; once it is known, the frame goes where it was meant to
    // (some window managers put the client there) and is kept on the screen as a whole.
    FFrameUnknown = frameGeometry().size() == size();
}

void TPopupForm::CheckFrame() {
    if (!FFrameUnknown || !isVisible() || frameGeometry().size() == size())
        return;
    FFrameUnknown = false;
    move(FPlace);
    KeepOnScreen();
}

void TPopupForm::FocusFirstControl() {
    if (!isVisible())
        return;
    QWidget* target = findChild<QPushButton*>("DoneButton");
    if (auto* panel = findChild<TRadioPanel*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (QWidget* widget = panel->nextInFocusChain(); panel->isAncestorOf(widget);
             widget = widget->nextInFocusChain()) {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
                widget->isVisibleTo(this)) {
                target = widget;
                break;
            }
        }
    }
    if (target != nullptr)
        target->setFocus(Qt::OtherFocusReason);
}

void TPopupForm::CMMouseLeave() {
    if (FCloseOnLeave && !frameGeometry().contains(QCursor::pos()))
        RunOnCloseAndHide();
}

bool TPopupForm::event(QEvent* event) {
    // The window manager reports the frame it has put around the window along with the
    // window's new place, or by the time the window is first exposed.
    if (event->type() == QEvent::Move || event->type() == QEvent::Show ||
        event->type() == QEvent::UpdateRequest)
        CheckFrame();
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        const bool active = event->type() == QEvent::WindowActivate;
        emit ActiveChanged(active);
        const TNotifyEvent& handler = active ? FOnActivate : FOnDeactivate;
        if (handler)
            handler(this);
    }
    return QWidget::event(event);
}

void TPopupForm::closeEvent(QCloseEvent* event) {
    // The close box and QWidget::close() take the same path as RunOnCloseAndHide(); the window
    // is kept, only hidden. The request is accepted all the same: quitting the application
    // closes every window and gives up when one of them refuses.
    RunOnCloseAndHide();
    event->accept();
}

void TPopupForm::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window as Done does, once no control of it has taken the key: an open
    // drop-down list or menu closes first. (A window shortcut would fire even then: the toolkit
    // hides the drop-down without taking the key.)
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (auto* done = findChild<QPushButton*>("DoneButton")) {
            event->accept();
            done->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TPopupForm::leaveEvent(QEvent* event) {
    CMMouseLeave();
    QWidget::leaveEvent(event);
}

void TPopupForm::WatchPointer() {
    if (!FCloseOnLeave || !isVisible()) {
        FPointerWatch.stop();
        return;
    }
    CMMouseLeave();
}

void TPopupForm::CreateControls(int memoHeight, const QStringList& lines) {
    using namespace vcl;
    // The status bar comes first in the tab order, as the layout has it. The buttons are
    // measured before anything is placed: a caption longer than the layout's button widens
    // the buttons, and the window grows to hold them.
    PopupStatus = new QStatusBar(this);
    PopupStatus->setObjectName("PopupStatus");
    // The window's frame resizes it; a grip would be one more unnamed object to a screen reader.
    PopupStatus->setSizeGripEnabled(false);
    QPushButton* previous = AddButton("PreviousButton", tr("Previous"));
    QPushButton* next = AddButton("NextButton", tr("Next"));
    QPushButton* done = AddButton("DoneButton", tr("Done"));
    QSize button(kButtonWidth, kButtonHeight);
    for (const QPushButton* each : {previous, next, done})
        button = button.expandedTo(ButtonSizeForText(each));
    ResizeClient(this, QSize(std::max(width(), 3 * button.width() + 2 * (kMargin + kButtonGap)),
                             height() + button.height() - kButtonHeight));
    setMinimumSize(minimumSize().expandedTo(size()));

    const int cw = width();
    const int ch = height();
    PopupStatus->setGeometry(0, ch - kStatusHeight, cw, kStatusHeight);
    SetAnchors(PopupStatus, akLeft | akRight | akBottom);

    const int buttonTop = ch - kStatusHeight - button.height();
    previous->setGeometry(QRect(QPoint(kMargin, buttonTop), button));
    SetAnchors(previous, akLeft | akBottom);
    next->setGeometry(QRect(QPoint((cw - button.width()) / 2, buttonTop), button));
    SetAnchors(next, TAnchors(akBottom));
    done->setGeometry(QRect(QPoint(cw - button.width() - kMargin, buttonTop), button));
    SetAnchors(done, akRight | akBottom);
    connect(previous, &QPushButton::clicked, this,
            [this, previous] { emit PreviousRequested(previous); });
    connect(next, &QPushButton::clicked, this, [this, next] { emit NextRequested(next); });
    connect(done, &QPushButton::clicked, this, [this, done] { emit DoneRequested(done); });

    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName("StatusMemo");
    memo->setAccessibleName(tr("Description"));
    // The description is in the popup's own font, as its buttons are, not in the font that a
    // platform theme gives text boxes.
    memo->setFont(font());
    memo->setGeometry(kMargin, done->y() - kMargin - memoHeight, cw - 2 * kMargin, memoHeight);
    SetAnchors(memo, akLeft | akTop | akRight | akBottom);
    memo->setReadOnly(true);
    // Read line by line with the arrow keys, as the help text is.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setPlainText(QString());
    if (!lines.isEmpty())
        memo->setPlainText(lines.join('\n'));
    MarkFocusOf(memo);
}

void TPopupForm::MarkFocusOf(QWidget* control) {
    // A read-only text shows no caret: a ring in the selection colour around it tells that it
    // has the keyboard focus, as the style's ring does on an editable field.
    auto* mark = new QFocusFrame(this);
    mark->setObjectName(control->objectName() + "FocusMark");
    QPalette colors = mark->palette();
    colors.setColor(QPalette::WindowText, colors.color(QPalette::Highlight));
    mark->setPalette(colors);
    connect(qApp, &QApplication::focusChanged, mark, [mark, control](QWidget*, QWidget* now) {
        mark->setWidget(now == control ? control : nullptr);
    });
}

QPushButton* TPopupForm::AddButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->resize(kButtonWidth, kButtonHeight);
    return button;
}
