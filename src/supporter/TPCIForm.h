#pragma once

// Switched off: this product's layout assigns no card event, so the card list is never built.
// Kept for products that switch it on; unreachable in this one.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The card-list window: one line per installed card, and a Close button.
class TPCIForm : public QWidget {
    Q_OBJECT
public:
    // Builds the window at the window system's default place; it is not shown yet.
    explicit TPCIForm(QWidget* owner);

    QPlainTextEdit* PCIMemo = nullptr;
    QPushButton* CloseButton = nullptr;
};
