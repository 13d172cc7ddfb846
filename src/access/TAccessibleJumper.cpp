/*
 * Presents a jumper drawing to a screen reader, with the drawing's Toggles() deciding between the
 * check box and the button form. Role, state and action name all depend on that one answer, while
 * the shunt's position is read from the drawing on each request.
 */
#include "TAccessibleJumper.h"

#include "TJumperBase.h"

#include <QCoreApplication>

// The role is settled here once, whereas state() and ClickAction() ask Toggles() again; they agree
// only while its answer stays the same.
TAccessibleJumper::TAccessibleJumper(TJumperBase* jumper)
    : QAccessibleWidget(jumper, jumper->Toggles() ? QAccessible::CheckBox : QAccessible::Button) {}

TJumperBase* TAccessibleJumper::Jumper() const {
    return static_cast<TJumperBase*>(widget());
}

QString TAccessibleJumper::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return QCoreApplication::translate("TAccessibleJumper", "Jumper");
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

// The list of actions, their execution and their keys all take the name from here, so an offered
// action is also one that doAction() recognises.
QString TAccessibleJumper::ClickAction() const {
    return Jumper()->Toggles() ? toggleAction() : pressAction();
}

QStringList TAccessibleJumper::actionNames() const {
    QStringList names{ClickAction()};
    // Setting the focus is offered only where the widget's policy accepts focus at all.
    if (widget()->focusPolicy() != Qt::NoFocus)
        names.append(setFocusAction());
    return names;
}

void TAccessibleJumper::doAction(const QString& actionName) {
    if (actionName == ClickAction())
        Jumper()->Press();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList TAccessibleJumper::keyBindingsForAction(const QString& actionName) const {
    if (actionName == ClickAction())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
