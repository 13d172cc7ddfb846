#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What a screen reader learns of an option's drop-down list: a combo box named after its
// option and described by what the option does, whose value is the choice, with its drop-down
// list and its text field as children.
// Qt's own interface names an editable list by its text on this platform, so two lists with
// the same choices could not be told apart.
class TAccessibleChoiceList : public QAccessibleWidget {
public:
    explicit TAccessibleChoiceList(QComboBox* box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // The option's name: the list's own accessible name, otherwise its panel's.
    static QString OptionName(const QComboBox* box);
    // The choice the list shows.
    static QString Choice(const QComboBox* box);
    // What the option does: the list's own accessible description, otherwise its panel's
    // description text, whole.
    static QString OptionDescription(const QComboBox* box);

private:
    QComboBox* Box() const;
};
