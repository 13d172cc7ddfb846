/*
 * Each announcement replaces the label's text, then starts the reappearance.
 */
#include "TStatusLine.h"

#include "NotificationReappearance.h"

TStatusLine::TStatusLine(QWidget* parent)
    : QLabel(parent), FReappearance(new desktop::NotificationReappearance(this)) {
    setObjectName(QStringLiteral("StatusLine"));
    // QLabel's default, AutoText, would render HTML-like text as markup.
    setTextFormat(Qt::PlainText);
}

void TStatusLine::Announce(const QString& text) {
    setText(text);
    FReappearance->Start();
}
