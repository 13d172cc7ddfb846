#pragma once

#include <QList>
#include <QString>

namespace desktop {

// One workaround of a toolkit (Qt) or screen-reader (Orca) behaviour: the unit that holds it,
// what it works around, and the Qt version (QT_VERSION_CHECK) it was verified on. Each unit
// leaves its workaround out when built against a later Qt, until verified again; its header
// says how to tell whether it is still needed.
struct ToolkitWorkaround {
    QString unit;
    QString behaviour;
    int verifiedOnQt;
};

// Every workaround the program holds; a test fails when the toolkit's version is another.
QList<ToolkitWorkaround> ToolkitWorkarounds();

} // namespace desktop
