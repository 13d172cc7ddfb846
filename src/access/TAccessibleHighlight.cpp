/*
 * Answers a screen reader's questions about a highlight circle by asking the circle each time, so
 * nothing kept here can fall behind it. Texts set on the widget itself win over the circle's own,
 * and whatever is not handled here goes to QAccessibleWidget.
 */
#include "TAccessibleHighlight.h"

#include "TBoardHighlight.h"

TAccessibleHighlight::TAccessibleHighlight(TBoardHighlight* circle)
    : QAccessibleWidget(circle, QAccessible::Button) {}

TBoardHighlight* TAccessibleHighlight::Circle() const {
    // The constructor takes only a TBoardHighlight, so the widget can be cast back without a
    // check.
    return static_cast<TBoardHighlight*>(widget());
}

QString TAccessibleHighlight::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return Circle()->PopupCaption();
    // The option's present choice, so that the four settings can be reviewed from the
    // photograph; whether the popup is open is the expanded state's to say.
    case QAccessible::Description:
        if (!widget()->accessibleDescription().isEmpty())
            return widget()->accessibleDescription();
        return Circle()->PresentChoice();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State TAccessibleHighlight::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.hasPopup = Circle()->CreatePopup();
    state.expandable = Circle()->CreatePopup();
    state.expanded = Circle()->PopupOpen();
    // Not simply the opposite of expanded: a circle whose CreatePopup() is false reports neither
    // expandable nor collapsed.
    state.collapsed = Circle()->CreatePopup() && !Circle()->PopupOpen();
    return state;
}

QStringList TAccessibleHighlight::actionNames() const {
    // This list replaces the base class's; setFocusAction() is carried out by the base class in
    // doAction().
    return {pressAction(), setFocusAction()};
}

void TAccessibleHighlight::doAction(const QString& actionName) {
    if (actionName == pressAction())
        Circle()->Activate();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList TAccessibleHighlight::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
