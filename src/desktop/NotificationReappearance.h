#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace desktop {

// Workaround: closing a dialog sends a screen reader a flood of events, during which Orca drops
// the appearance of a notification (checked with Orca on Qt 6.4.2). A notification therefore
// appears anew a moment after its text changed, once the flood has passed.
// Still needed? Build with the verified version below the toolkit's and save the jumper sheet
// with Orca running (tests/e2e/test_accessibility.py: test_orca_speaks_the_outcome_of_a_save):
// if Orca speaks the outcome, the notification may appear at once.
inline constexpr int kNotificationReappearanceVerifiedOnQt = QT_VERSION_CHECK(6, 4, 2);

// Makes a notification widget appear anew (hidden, shown, its name announced), so that a screen
// reader speaks it each time, the same text twice included.
class NotificationReappearance : public QObject {
    Q_OBJECT
public:
    // How long the flood after a dialog's close lasts.
    static constexpr int DelayMs = 800;

    explicit NotificationReappearance(QWidget* notification);

    // The notification appears anew after DelayMs (see above).
    void Start();

private:
    void Appear();

    QWidget* FNotification;
    QTimer FDelay;
};

} // namespace desktop
