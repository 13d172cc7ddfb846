#include "SetupCtrls/TAccessibleFactory.h"

#include "SetupCtrls/TAccessibleHighlight.h"
#include "SetupCtrls/TAccessibleJumper.h"
#include "SetupCtrls/TBoardHighlight.h"
#include "SetupCtrls/TJumperBase.h"

#include <QAccessible>

void TAccessibleFactory::Install() {
    // Qt keeps one list of factories for the process.
    static const bool installed = [] {
        QAccessible::installFactory(&TAccessibleFactory::Create);
        return true;
    }();
    (void)installed;
}

// Qt asks with each class name of the object's ancestry in turn, most derived first.
QAccessibleInterface* TAccessibleFactory::Create(const QString& className, QObject* object) {
    if (className == QLatin1String("TBoardHighlight"))
        if (auto* circle = qobject_cast<TBoardHighlight*>(object))
            return new TAccessibleHighlight(circle);
    if (className == QLatin1String("TJumperBase"))
        if (auto* jumper = qobject_cast<TJumperBase*>(object))
            return new TAccessibleJumper(jumper);
    return nullptr;
}
