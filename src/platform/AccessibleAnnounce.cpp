/*
 * Tells assistive technology that an object's accessible description has changed.
 * AnnounceDescription raises Qt's own event first; with Qt D-Bus built in and accessibility
 * active, SendWithText then also sends an AT-SPI signal that carries the new text itself, over the
 * connection of Qt's bridge.
 */
#include "platform/AccessibleAnnounce.h"

#include <QAccessible>

#ifdef SETTINGS_HAVE_QTDBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

namespace platform {

#ifdef SETTINGS_HAVE_QTDBUS
namespace {

// The names under which Qt's bridge publishes the program on the accessibility bus.
const char* const kBridgeConnection = "a11y";
const char* const kObjectPathPrefix = "/org/a11y/atspi/accessible/";
const char* const kNullPath = "/org/a11y/atspi/null";
const char* const kObjectEvents = "org.a11y.atspi.Event.Object";

// An AT-SPI object reference, (so): the sender's bus name and an object path.
struct TObjectReference {
    QString service;
    QDBusObjectPath path;
};

} // namespace
} // namespace platform

// The macro must stand at global scope, hence the namespace closed above and reopened below.
Q_DECLARE_METATYPE(platform::TObjectReference)

namespace platform {
namespace {

// Writes the fields as one structure; the reading operator must take them in the same order,
// service before path.
QDBusArgument& operator<<(QDBusArgument& argument, const TObjectReference& reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TObjectReference& reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

void SendWithText(QAccessibleInterface* iface) {
    QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
    // A connection name that Qt does not know gives an unconnected object, so without the bridge
    // nothing is sent.
    if (!bus.isConnected() || !iface->isValid())
        return;
    // Registered once, on the first send; D-Bus cannot marshal the structure below before that.
    static const QMetaType registered = qDBusRegisterMetaType<TObjectReference>();
    (void)registered;
    const QString path =
        QString::fromLatin1(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal = QDBusMessage::createSignal(path, QString::fromLatin1(kObjectEvents),
                                                     QStringLiteral("PropertyChange"));
    const TObjectReference none{bus.baseService(), QDBusObjectPath(QString::fromLatin1(kNullPath))};
    // QDBusVariant makes the text travel as a D-Bus variant; a bare string would change the
    // signal's signature.
    signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(iface->text(QAccessible::Description)))
           << QVariant::fromValue(none);
    bus.send(signal);
}

} // namespace
#endif

void AnnounceDescription(QObject* object) {
    QAccessibleEvent described(object, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
#ifdef SETTINGS_HAVE_QTDBUS
    // Only an object the bridge has published has a path there.
    if (QAccessible::isActive())
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object))
            SendWithText(iface);
#endif
}

} // namespace platform
