/*
 * Presents a combo box to assistive tools as a named option with a current choice, a description
 * and a drop-down list that can be opened and closed. The answers are read from the box at the
 * time of the call, so no copy has to be kept in step with it. The child methods share one
 * numbering, and whether the box is editable decides if there is a second child.
 */
#include "TAccessibleChoiceList.h"

#include "TRadioPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

TAccessibleChoiceList::TAccessibleChoiceList(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* TAccessibleChoiceList::Box() const {
    return static_cast<QComboBox*>(widget());
}

// A box without its own name takes that of its parent; without a parent the result is empty.
QString TAccessibleChoiceList::OptionName(const QComboBox* box) {
    if (!box->accessibleName().isEmpty())
        return box->accessibleName();
    return box->parentWidget() != nullptr ? box->parentWidget()->accessibleName() : QString();
}

// In an editable box the typed text counts, even when it matches no entry in the list.
QString TAccessibleChoiceList::Choice(const QComboBox* box) {
    return box->isEditable() ? box->lineEdit()->text() : box->currentText();
}

// The box's own description comes first, then the lines of a TRadioPanel parent: "Sets the" and
// "address" become "Sets the address". With another kind of parent the result is empty.
QString TAccessibleChoiceList::OptionDescription(const QComboBox* box) {
    if (!box->accessibleDescription().isEmpty())
        return box->accessibleDescription();
    // The popup's memo wraps the text to its width; a screen reader gets it in one piece.
    if (const auto* panel = qobject_cast<const TRadioPanel*>(box->parentWidget()))
        return panel->Lines().join(QLatin1Char(' '));
    return QString();
}

QString TAccessibleChoiceList::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return OptionName(Box());
    case QAccessible::Description:
        return OptionDescription(Box());
    case QAccessible::Value:
        return Choice(Box());
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State TAccessibleChoiceList::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box()->view()->isVisible();
    state.collapsed = !state.expanded;
    state.editable = Box()->isEditable();
    return state;
}

// The drop-down list first, then the text field of an editable list, as Qt orders them.
int TAccessibleChoiceList::childCount() const {
    return Box()->isEditable() ? 2 : 1;
}

QAccessibleInterface* TAccessibleChoiceList::child(int index) const {
    if (index == 0)
        return QAccessible::queryAccessibleInterface(Box()->view());
    if (index == 1 && Box()->isEditable())
        return QAccessible::queryAccessibleInterface(Box()->lineEdit());
    return nullptr;
}

// The inverse of child(): the list is 0, the text field 1, and anything else -1.
int TAccessibleChoiceList::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr)
        return -1;
    if (child->object() == Box()->view())
        return 0;
    if (Box()->isEditable() && child->object() == Box()->lineEdit())
        return 1;
    return -1;
}

// The list is its text field's focus proxy, so the field never has the focus itself; it is
// where the typing goes all the same.
QAccessibleInterface* TAccessibleChoiceList::focusChild() const {
    return Box()->isEditable() ? child(1) : nullptr;
}

QStringList TAccessibleChoiceList::actionNames() const {
    return {showMenuAction(), pressAction()};
}

// Both names toggle the list, and state() reads the same visibility, so a reader sees the result
// of its action.
void TAccessibleChoiceList::doAction(const QString& actionName) {
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (Box()->view()->isVisible())
        Box()->hidePopup();
    else
        Box()->showPopup();
}

QStringList TAccessibleChoiceList::keyBindingsForAction(const QString& actionName) const {
    if (actionName == showMenuAction() || actionName == pressAction())
        return {QStringLiteral("Alt+Down")};
    return {};
}
