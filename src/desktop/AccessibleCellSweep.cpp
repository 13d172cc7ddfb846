#include "AccessibleCellSweep.h"

#include <QAccessibleObject>
#include <QTreeView>
#include <QWidget>
#include <climits>

namespace desktop {

namespace {

// An object registered only to learn the number the next one gets.
class NumberProbe : public QAccessibleObject {
public:
    explicit NumberProbe(QObject* object) : QAccessibleObject(object) {}
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }
};

} // namespace

// The first number the toolkit gives.
constexpr QAccessible::Id kFirstId = QAccessible::Id(INT_MAX) + 1;

AccessibleCellSweep::AccessibleCellSweep(QWidget* window)
    : FWindow(window), FFirstId(QAccessible::isActive() ? NextId() : kFirstId) {}

QAccessible::Id AccessibleCellSweep::NextId() {
    QObject object;
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(new NumberProbe(&object));
    QAccessible::deleteAccessibleInterface(id);
    return id;
}

void AccessibleCellSweep::Sweep() {
    if constexpr (QT_VERSION > kCellSweepVerifiedOnQt)
        return;
    // Nothing is made while no screen reader listens; for one that came after the window's
    // start, every number given so far is looked at.
    if (!QAccessible::isActive())
        return;
    const QList<QTreeView*> trees = FWindow->findChildren<QTreeView*>();
    if (trees.isEmpty())
        return;
    const QAccessible::Id end = NextId();
    for (QAccessible::Id id = FFirstId; id < end; ++id) {
        // A cell or header of a tree is no object of its own; the tree answers as its parent.
        QAccessibleInterface* cell = QAccessible::accessibleInterface(id);
        if (cell == nullptr || cell->object() != nullptr)
            continue;
        const QAccessibleInterface* tree = cell->parent();
        if (tree != nullptr && trees.contains(qobject_cast<QTreeView*>(tree->object())))
            QAccessible::deleteAccessibleInterface(id);
    }
}

} // namespace desktop
