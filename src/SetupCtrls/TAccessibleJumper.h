#pragma once

#include <QAccessibleWidget>

class TJumperBase;

// What a screen reader learns of a jumper drawing: a button (a click moves the shunt) whose
// description tells where the shunt is and which choice of its list that stands for.
class TAccessibleJumper : public QAccessibleWidget {
public:
    explicit TAccessibleJumper(TJumperBase* jumper);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    TJumperBase* Jumper() const;
};
