#pragma once

#include <QAccessibleWidget>

class QLabel;

// The main window's status line to a screen reader: a notification named by its text. Orca
// speaks a notification when it appears; a label's change of text it speaks only while the
// label has the focus.
class TAccessibleStatusLine : public QAccessibleWidget {
public:
    explicit TAccessibleStatusLine(QLabel* line);
    QString text(QAccessible::Text kind) const override;
};
