#pragma once

#include <QString>
#include <QVariant>

class QObject;

namespace desktop {

// Sends an AT-SPI object event for the object on the private connection through which Qt's
// accessibility bridge publishes the program, as the bridge itself would: its kind, two
// numbers and a value. Does nothing while no screen reader listens or where Qt has no D-Bus.
// The workarounds that fill in what the bridge leaves out use it.
void SendBridgeObjectEvent(QObject* object, const QString& member, const QString& kind, int detail,
                           const QVariant& value);

} // namespace desktop
