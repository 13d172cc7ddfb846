#include "TAccessibleFactory.h"

#include "TAccessibleChoiceList.h"
#include "TAccessibleHighlight.h"
#include "TAccessibleJumper.h"
#include "TAccessibleStatusLine.h"
#include "TBoardHighlight.h"
#include "TJumperBase.h"
#include "TRadioPanel.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>

void TAccessibleFactory::Install() {
    // Qt keeps one list of factories for the process.
    static const bool installed = [] {
        QAccessible::installFactory(&TAccessibleFactory::Create);
        return true;
    }();
    (void)installed;
}

namespace {

// A plain widget is a "filler" to a screen reader; these are windows and pictures.
QAccessible::Role RoleOfClass(const QString& className) {
    if (className == QLatin1String("TPopupForm"))
        return QAccessible::Window;
    if (className == QLatin1String("THelpForm") || className == QLatin1String("TTechForm") ||
        className == QLatin1String("TPCIForm"))
        return QAccessible::Dialog;
    // The option panel groups one option; as a frame it would pass for a window.
    if (className == QLatin1String("TRadioPanel"))
        return QAccessible::Grouping;
    if (className == QLatin1String("TBoardImage"))
        return QAccessible::Graphic;
    return QAccessible::NoRole;
}

} // namespace

// Qt asks with each class name of the object's ancestry in turn, most derived first.
QAccessibleInterface* TAccessibleFactory::Create(const QString& className, QObject* object) {
    if (className == QLatin1String("TBoardHighlight"))
        if (auto* circle = qobject_cast<TBoardHighlight*>(object))
            return new TAccessibleHighlight(circle);
    if (className == QLatin1String("TJumperBase"))
        if (auto* jumper = qobject_cast<TJumperBase*>(object))
            return new TAccessibleJumper(jumper);
    // The lists on option panels; any other list keeps Qt's own interface.
    if (className == QLatin1String("QComboBox"))
        if (auto* box = qobject_cast<QComboBox*>(object);
            box != nullptr && qobject_cast<TRadioPanel*>(box->parentWidget()) != nullptr)
            return new TAccessibleChoiceList(box);
    // The main window's status line (its class lives above this folder, in app/).
    if (className == QLatin1String("TStatusLine"))
        if (auto* line = qobject_cast<QLabel*>(object))
            return new TAccessibleStatusLine(line);
    const QAccessible::Role role = RoleOfClass(className);
    if (role != QAccessible::NoRole && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), role);
    return nullptr;
}
