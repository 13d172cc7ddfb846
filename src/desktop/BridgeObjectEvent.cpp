/*
 * Builds an accessibility signal by hand and sends it on the connection that Qt's bridge holds, so
 * it comes from the same bus name as the bridge's own events. The object's path is made from its
 * accessible id, and the two stream operators give the object reference in the body its D-Bus
 * form. Built without Qt's D-Bus module, the function does nothing.
 */
#include "BridgeObjectEvent.h"

#include <QAccessible>

#ifdef SETTINGS_HAVE_QTDBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

namespace desktop {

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
} // namespace desktop

// Has to stand at global scope, before the type is first registered or put into a QVariant.
Q_DECLARE_METATYPE(desktop::TObjectReference)

namespace desktop {
namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const TObjectReference& reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

// Registering the type takes both directions, though only writing is used here.
const QDBusArgument& operator>>(const QDBusArgument& argument, TObjectReference& reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace
#endif

void SendBridgeObjectEvent(QObject* object, const QString& member, const QString& kind, int detail,
                           const QVariant& value) {
#ifdef SETTINGS_HAVE_QTDBUS
    // Only an object the bridge has published has a path there.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    // This constructor looks up a connection by name and opens none; when the bridge has made
    // none, isConnected() is false and nothing is sent.
    QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
    if (iface == nullptr || !iface->isValid() || !bus.isConnected())
        return;
    // A static, so the type is registered once, before the first message that holds a reference.
    static const QMetaType registered = qDBusRegisterMetaType<TObjectReference>();
    (void)registered;
    const QString path =
        QString::fromLatin1(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QString::fromLatin1(kObjectEvents), member);
    const TObjectReference none{bus.baseService(), QDBusObjectPath(QString::fromLatin1(kNullPath))};
    // The order of the arguments fixes the signature, siiv(so). QDBusVariant keeps the value a
    // variant on the wire; a bare QVariant would go out as the type it holds.
    signal << kind << detail << 0 << QVariant::fromValue(QDBusVariant(value))
           << QVariant::fromValue(none);
    bus.send(signal);
#else
    (void)object;
    (void)member;
    (void)kind;
    (void)detail;
    (void)value;
#endif
}

} // namespace desktop
