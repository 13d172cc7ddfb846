#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// Gives the circles and jumper drawings their own accessible interfaces.
class TAccessibleFactory {
public:
    // Registers the factory with Qt once; every constructor of those controls calls it.
    static void Install();
    static QAccessibleInterface* Create(const QString& className, QObject* object);
};
