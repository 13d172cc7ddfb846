#pragma once

#include <QLabel>

namespace desktop {
class NotificationReappearance;
}

// The main window's status line: the outcome of the last save or print. A screen reader takes
// it for a notification (TAccessibleStatusLine) and announces each new outcome, as it announces
// a notification that appears.
class TStatusLine : public QLabel {
    Q_OBJECT
public:
    explicit TStatusLine(QWidget* parent = nullptr);

    // Shows the text at once; a screen reader hears it a moment later
    // (desktop::NotificationReappearance).
    void Announce(const QString& text);

private:
    desktop::NotificationReappearance* FReappearance;
};
