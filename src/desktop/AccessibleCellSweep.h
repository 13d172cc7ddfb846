#pragma once

#include <QAccessible>

class QWidget;

namespace desktop {

// Workaround: deletes the accessible cells that a window's tree views leave behind. Qt 6.4's
// accessible tree view makes a new cell for every question a screen reader asks about its items or
// headers, and keeps none of them: each stays registered after the view is gone, for the rest
// of the program, and a screen reader that asks about one of them later (on a slow machine it
// may still be working through what the window said) gets an error and the accessibility
// bridge writes a warning. Cells are numbered in the order they are made, so the cells of a
// window's life lie between the number at its start and the number at its end (how Qt 6.4
// numbers them; another version may number them otherwise).
// Still needed? Ask a tree view's accessible interface for a cell, destroy the view, and look
// the cell's number up (QAccessible::accessibleInterface): if it is gone, the toolkit deletes its
// cells itself; tests/e2e/test_accessibility.py also counts the bridge's warnings.
inline constexpr int kCellSweepVerifiedOnQt = QT_VERSION_CHECK(6, 4, 2);

class AccessibleCellSweep {
public:
    // Notes where the window's cells begin.
    explicit AccessibleCellSweep(QWidget* window);

    // Deletes every cell made since for one of the window's tree views. Call while the views
    // are still whole, from the window's destructor.
    void Sweep();

private:
    // The number the next accessible object will get.
    static QAccessible::Id NextId();

    QWidget* FWindow;
    QAccessible::Id FFirstId;
};

} // namespace desktop
