#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// Gives the controls of this set their accessible interfaces: roles a screen reader takes
// for what they are, names, states and actions.
class TAccessibleFactory {
public:
    // Registers the factory with Qt, once per process: main() calls it before the first control
    // exists (and so does the test suites' main()).
    static void Install();
    static QAccessibleInterface* Create(const QString& className, QObject* object);
};
