#pragma once

#include <QTextCursor>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
namespace desktop {
class WindowPlacement;
}

// The technical-support window: how to reach the maker's support, and a Close button. It
// opens below the main window's menus; shown again, it stays where it was while that is on a
// screen.
class TTechForm : public QWidget {
    Q_OBJECT
public:
    // Builds the window; it is not shown yet.
    explicit TTechForm(QWidget* owner);

    QPlainTextEdit* TechMemo = nullptr;
    QPushButton* CloseButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Moves to the start or the end of the support text and scrolls it there.
    void ShowTextEnd(QTextCursor::MoveOperation end);

    desktop::WindowPlacement* FPlacement = nullptr;
};
