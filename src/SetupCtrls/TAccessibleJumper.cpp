/*
 * Answers a screen reader's questions about one jumper control, taking the description and the
 * on/off state from the control at each call and leaving the rest to QAccessibleWidget.
 */
#include "SetupCtrls/TAccessibleJumper.h"

#include "SetupCtrls/TJumperBase.h"

TAccessibleJumper::TAccessibleJumper(TJumperBase* jumper)
    : QAccessibleWidget(jumper, QAccessible::Button) {}

// The cast holds because the constructor accepts nothing but a TJumperBase.
TJumperBase* TAccessibleJumper::Jumper() const {
    return static_cast<TJumperBase*>(widget());
}

QString TAccessibleJumper::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        // A name set on the control wins over the general word.
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return QStringLiteral("Jumper");
    case QAccessible::Description:
        return Jumper()->StateDescription();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State TAccessibleJumper::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // A two-pin jumper is on or off, like a check box.
    if (Jumper()->Toggles()) {
        state.checkable = true;
        state.checked = Jumper()->ShuntOn();
    }
    return state;
}
