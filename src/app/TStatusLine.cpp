#include "TStatusLine.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A notification to a screen reader, named by its text. Orca speaks a notification when it
// appears; a label's change of text it speaks only while the label has the focus.
class TAccessibleStatusLine : public QAccessibleWidget {
public:
    explicit TAccessibleStatusLine(TStatusLine* line)
        : QAccessibleWidget(line, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const TStatusLine*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* CreateAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TStatusLine"))
        if (auto* line = qobject_cast<TStatusLine*>(object))
            return new TAccessibleStatusLine(line);
    return nullptr;
}

} // namespace

TStatusLine::TStatusLine(QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("StatusLine"));
    setTextFormat(Qt::PlainText);
    FAnnounce.setSingleShot(true);
    FAnnounce.setInterval(AnnounceDelayMs);
    connect(&FAnnounce, &QTimer::timeout, this, &TStatusLine::Appear);
}

void TStatusLine::Announce(const QString& text) {
    setText(text);
    FAnnounce.start();
}

void TStatusLine::Appear() {
    // It appears anew with every outcome, the same text twice included, so that each is heard.
    if (isVisible())
        hide();
    show();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}
