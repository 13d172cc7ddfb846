#pragma once

#include <QSize>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;
namespace desktop {
class WindowPlacement;
}

// The help window: a title, the formatted instructions and the Start button of the guided tour.
// It grows with the screen, yet always opens large enough to be read, and opens centred over its
// owner, the main window, which it follows until the user moves it; shown again, it stays where
// it was while that is on a screen.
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
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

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

    QSize FScreenSize;
    QSize FAvailableSize;
    // The client size of the design layout, before it grows with the screen.
    QSize FDesignClient;
    desktop::WindowPlacement* FPlacement = nullptr;
    // Shown once: from then on its size is the user's.
    bool FShown = false;
};
