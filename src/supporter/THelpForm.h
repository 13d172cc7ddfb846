#pragma once

#include <QBasicTimer>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;
class QTextEdit;

// The help window: a title, the formatted instructions and the Start button of the guided tour.
// It grows with the screen, yet always opens large enough to be read, and opens centred over its
// owner, the main window; shown again, it stays where it was while that is on a screen.
class THelpForm : public QWidget {
    Q_OBJECT
public:
    // Builds the window for a screen of the given size and available area (where no area is
    // given, the whole screen), both in device-independent pixels; it is not shown yet.
    THelpForm(QWidget* owner, const QSize& screenSize, const QSize& availableSize = QSize());

    QTextEdit* HelpRich = nullptr;
    QLabel* HelpLabel = nullptr;
    QPushButton* CloseButton = nullptr; // the help window has no Close button: Start closes it
    QPushButton* StartButton = nullptr;

    // Fills the text box with the formatted instructions; words whose colour would not stand
    // out from the box's background get a dark band behind them.
    void SetHelpText(const QByteArray& rtf);

    // Hides the window and starts the guided tour on the main window's board image.
    void StartButtonClick(QObject* Sender);

    // How much the window grows on a screen of this size: never less than 1.
    static double ScaleFactor(const QSize& screenSize);
    // A client size scaled by a factor, rounded half to even.
    static QSize ScaledClientSize(const QSize& client, double factor);

    // The fewest lines of the instructions' body that the window opens with.
    static constexpr int OpeningBodyLines = 8;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void CreateControls();
    void LayOut();
    // The client size the window opens at: the design size grown with the screen, at least
    // large enough for the title, the opening lines of the text and the button, at most nine
    // tenths of the screen's available area.
    QSize OpeningSize();
    // The client height that shows the title, the given number of lines of the body text at
    // the text box's present width, and the button.
    int ReadableHeight(int bodyLines) const;
    void CenterOverOwner();
    // Centres the window once more when its frame has become known; false while it is not.
    bool FrameKnown() const;
    bool CentreByFrame();
    QRect OwnerFrame() const;
    // Whether the window's frame has moved since it was last put somewhere and stopped a while
    // elsewhere: the user has moved it, and it no longer follows the main window.
    bool MovedAway();

    QSize FScreenSize;
    QSize FAvailableSize;
    // The client size of the design layout, before it grows with the screen.
    QSize FDesignClient;
    bool FPlaced = false;
    // Shown for the first time, centred by an estimate of its frame until the frame is known.
    bool FCentring = false;
    // For a while after the first show: asks for the frame, which some window managers
    // report without moving the window, and on a loaded machine only after the first paint;
    // and follows the main window while the window manager is still maximising it.
    QBasicTimer FFrameWatch;
    int FFrameWatchTicks = 0;
    QRect FOwnerFrameCentredOn;
    std::optional<QPoint> FFramePlacedAt;
    // The frame's margins that the last placement went by. Before a window manager has
    // published the frame's extents, the toolkit measures the frame window, which some
    // window managers make larger than the frame they draw (invisible borders for resizing).
    QMargins FMarginsPlacedBy;
    QPoint FFrameSeenAt;
    bool FFrameMovedSincePlaced = false;
    int FFrameStillTicks = 0;
    static constexpr int FrameStillTicks = 4;
    static constexpr int FrameWatchIntervalMs = 50;
    static constexpr int FrameWatchMaxTicks = 600;
};
