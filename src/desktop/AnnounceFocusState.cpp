/*
 * Reports a change of focus through Qt's event and, up to the verified Qt version, through a bus
 * signal that carries 1 or 0 as the interface reports the state at that moment.
 */
#include "AnnounceFocusState.h"

#include "BridgeObjectEvent.h"

#include <QAccessible>

namespace desktop {

void AnnounceFocusState(QObject* object) {
    // The flag marks which state changed, not its new value, so it is set for a loss of focus too.
    QAccessible::State changed;
    changed.focused = true;
    QAccessibleStateChangeEvent focusEvent(object, changed);
    QAccessible::updateAccessibility(&focusEvent);
    if constexpr (QT_VERSION <= kFocusStateVerifiedOnQt) {
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object))
            SendBridgeObjectEvent(object, QStringLiteral("StateChanged"), QStringLiteral("focused"),
                                  iface->state().focused ? 1 : 0, 0);
    }
}

} // namespace desktop
