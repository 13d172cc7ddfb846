#include "AccessibleCellSweep.h"

#include "AccessibilitySupport.h"

#include <QAccessible>
#include <QStandardItemModel>
#include <QTreeView>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A window with a tree view of files, as a file dialog's details view.
struct TreeWindow {
    QWidget window;
    QStandardItemModel model{4, 3};
    QTreeView* tree = new QTreeView(&window);

    TreeWindow() {
        model.setHorizontalHeaderLabels({"Name", "Size", "Type"});
        tree->setModel(&model);
        window.show();
        tree->doItemsLayout(); // rows are laid out, as on the screen
    }

    // The cells a screen reader gets for the headers and the first row, by their numbers.
    std::vector<QAccessible::Id> AskForCells() const {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(tree);
        std::vector<QAccessible::Id> cells;
        for (int i = 0; i < 2 * model.columnCount(); ++i) {
            if (QAccessibleInterface* cell = view->child(i))
                cells.push_back(QAccessible::uniqueId(cell));
        }
        return cells;
    }
};

bool Registered(QAccessible::Id id) {
    return QAccessible::accessibleInterface(id) != nullptr;
}

} // namespace

// Every cell the window's tree made is gone after the sweep, asked for once or again; the
// cells of a tree elsewhere stay.
TEST(AccessibleCellSweep, DeletesTheCellsOfTheWindowsTreesOnly) {
    testsupport::ActivateAccessibility();
    TreeWindow elsewhere;
    const std::vector<QAccessible::Id> before = elsewhere.AskForCells();
    auto dialog = std::make_unique<TreeWindow>();
    desktop::AccessibleCellSweep sweep(&dialog->window);
    const std::vector<QAccessible::Id> asked = dialog->AskForCells();
    const std::vector<QAccessible::Id> askedAgain = dialog->AskForCells();
    const std::vector<QAccessible::Id> after = elsewhere.AskForCells();
    ASSERT_EQ(asked.size(), 6u);
    ASSERT_EQ(askedAgain.size(), 6u);
    for (QAccessible::Id id : asked)
        ASSERT_TRUE(Registered(id));

    sweep.Sweep();
    for (QAccessible::Id id : asked)
        EXPECT_FALSE(Registered(id)) << "a cell of the window's tree is left";
    for (QAccessible::Id id : askedAgain)
        EXPECT_FALSE(Registered(id)) << "a cell asked for again is left";
    for (QAccessible::Id id : before)
        EXPECT_TRUE(Registered(id)) << "a cell of another window's tree was deleted";
    for (QAccessible::Id id : after)
        EXPECT_TRUE(Registered(id)) << "a cell of another window's tree was deleted";

    // The window goes on answering until it is destroyed.
    EXPECT_EQ(dialog->AskForCells().size(), 6u);
    dialog.reset();
}
