/*
 * Raises Qt's DescriptionChanged event, then, up to the verified Qt version, reads the description
 * back from the object's accessible interface and sends it as a bus signal; an object without an
 * interface gets only the Qt event.
 */
#include "AnnounceDescription.h"

#include "BridgeObjectEvent.h"

#include <QAccessible>

namespace desktop {

void AnnounceDescription(QObject* object) {
    QAccessibleEvent described(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    if constexpr (QT_VERSION <= kDescriptionTextVerifiedOnQt) {
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object))
            SendBridgeObjectEvent(object, QStringLiteral("PropertyChange"),
                                  QStringLiteral("accessible-description"), 0,
                                  iface->text(QAccessible::Description));
    }
}

} // namespace desktop
