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
// It grows with the screen and opens centred over its owner, the main window, which it follows
// until the user moves it; shown again, it stays where it was while that is on a screen.
class THelpForm : public QWidget {
    Q_OBJECT
public:
    // Builds the window for a screen of the given size in device pixels; it is not shown yet.
    THelpForm(QWidget* owner, const QSize& screenSize);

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void LayOut(const QSize& screenSize);

    desktop::WindowPlacement* FPlacement = nullptr;
};
