/*
 * Reads the label's current text whenever the name is asked for, leaving other texts to the base
 * class.
 */
#include "TAccessibleStatusLine.h"

#include <QLabel>

TAccessibleStatusLine::TAccessibleStatusLine(QLabel* line)
    : QAccessibleWidget(line, QAccessible::Notification) {}

QString TAccessibleStatusLine::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name)
        return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
}
