#pragma once

#include <QPointer>
#include <QTextCursor>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
namespace desktop {
class WindowPlacement;
}

// The technical-support window: how to reach the maker's support, and a Close button. It opens
// showing its whole text, below the main window's menus and title line; shown again, it stays
// where it was while that is on a screen.
class TTechForm : public QWidget {
    Q_OBJECT
public:
    // Builds the window; it is not shown yet.
    explicit TTechForm(QWidget* owner);

    QPlainTextEdit* TechMemo = nullptr;
    QPushButton* CloseButton = nullptr;
    // A line across the top of the owner's client area that the window opens below; none by
    // default.
    QPointer<QWidget> TitleLine;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Grows the window, before it first opens, until its text shows whole.
    void FitText();
    // Moves to the start or the end of the support text and scrolls it there.
    void ShowTextEnd(QTextCursor::MoveOperation end);

    desktop::WindowPlacement* FPlacement = nullptr;
    // Shown once: the size the user gives it from then on stays.
    bool FShown = false;
};
