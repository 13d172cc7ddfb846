#pragma once

#include <QTextCursor>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The technical-support window: how to reach the maker's support, and a Close button.
class TTechForm : public QWidget {
    Q_OBJECT
public:
    // Builds the window at the window system's default place; it is not shown yet.
    explicit TTechForm(QWidget* owner);

    QPlainTextEdit* TechMemo = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    // Moves to the start or the end of the support text and scrolls it there.
    void ShowTextEnd(QTextCursor::MoveOperation end);
};
