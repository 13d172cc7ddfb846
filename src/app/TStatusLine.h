#pragma once

#include <QLabel>
#include <QTimer>

// The main window's status line: the outcome of the last save or print. A screen reader
// announces each new outcome, as it announces a notification that appears.
class TStatusLine : public QLabel {
    Q_OBJECT
public:
    explicit TStatusLine(QWidget* parent = nullptr);

    // Shows the text at once; a screen reader hears it a moment later (see AnnounceDelayMs).
    void Announce(const QString& text);

    // Closing a dialog sends a screen reader a flood of events, during which Orca drops the
    // appearance of a notification; the line appears anew once the flood has passed.
    static constexpr int AnnounceDelayMs = 800;

private:
    void Appear();

    QTimer FAnnounce;
};
