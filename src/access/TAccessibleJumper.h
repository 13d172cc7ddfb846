#pragma once

#include <QAccessibleWidget>

class TJumperBase;

// What a screen reader learns of a jumper drawing: a button whose press moves the shunt (a
// two-pin drawing is a toggle, checked while the shunt is on), described by where the shunt is
// and which choice of its list that stands for.
class TAccessibleJumper : public QAccessibleWidget {
public:
    explicit TAccessibleJumper(TJumperBase* jumper);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TJumperBase* Jumper() const;
    QString ClickAction() const;
};
