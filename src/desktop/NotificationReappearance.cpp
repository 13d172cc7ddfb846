/*
 * Start arms a single-shot timer whose timeout shows the notification afresh and announces its
 * name; above the verified Qt version this happens at once.
 */
#include "NotificationReappearance.h"

#include <QAccessible>
#include <QWidget>

namespace desktop {

NotificationReappearance::NotificationReappearance(QWidget* notification)
    : QObject(notification), FNotification(notification) {
    FDelay.setSingleShot(true);
    FDelay.setInterval(DelayMs);
    connect(&FDelay, &QTimer::timeout, this, &NotificationReappearance::Appear);
}

void NotificationReappearance::Start() {
    // Starting a running timer restarts it, so calls less than 800 ms apart end in one appearance,
    // after the last.
    if constexpr (QT_VERSION <= kNotificationReappearanceVerifiedOnQt)
        FDelay.start();
    else
        Appear();
}

void NotificationReappearance::Appear() {
    // Showing a visible widget does nothing, so it is hidden first.
    if (FNotification->isVisible())
        FNotification->hide();
    FNotification->show();
    QAccessibleEvent named(FNotification, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

} // namespace desktop
