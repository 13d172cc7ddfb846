#pragma once

#include <QAccessibleWidget>

class TBoardHighlight;

// What a screen reader learns of a highlight circle: a button named after the circle's title
// (without its mnemonic mark) that has a popup, expanded while the popup is open, and described
// by the option's present choice; pressing it pins the popup as a click does.
class TAccessibleHighlight : public QAccessibleWidget {
public:
    explicit TAccessibleHighlight(TBoardHighlight* circle);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TBoardHighlight* Circle() const;
};
