#pragma once

#include <QLabel>

// The main window's status line: the outcome of the last save or print. A screen reader
// announces each new outcome, as it announces a notification that appears.
class TStatusLine : public QLabel {
    Q_OBJECT
public:
    explicit TStatusLine(QWidget* parent = nullptr);

    void Announce(const QString& text);
};
