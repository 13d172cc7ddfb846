/*
 * Catches a list's FocusIn events that come from Tab, Backtab or a shortcut and sends a plain one
 * in their place; other events pass untouched.
 */
#include "PlainFocusEntry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>

namespace desktop {

void PlainFocusEntry::Install(QComboBox* list) {
    if constexpr (QT_VERSION <= kPlainFocusEntryVerifiedOnQt) {
        // A second call finds the first filter among the direct children and adds none.
        if (list->findChild<PlainFocusEntry*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
            list->installEventFilter(new PlainFocusEntry(list));
    }
}

bool PlainFocusEntry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ShortcutFocusReason)
        return false;
    // The replacement passes through this filter again, and its other reason lets it through,
    // which ends the recursion. Returning true then drops the original.
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(watched, &plain);
    return true;
}

} // namespace desktop
