#pragma once

#include <QObject>

class QScreen;

namespace desktop {

// Watches the screens: when one is resized, changes its available area or is removed, every
// visible window of the program that no longer lies wholly on a screen is brought back onto
// the screen of the window it belongs to. Maximised and full-screen windows are the window
// manager's to fit.
class ScreenWatch : public QObject {
    Q_OBJECT
public:
    explicit ScreenWatch(QObject* parent = nullptr);

    // Brings every visible window of the program back onto a screen.
    static void BringWindowsBack();

private:
    void Watch(QScreen* screen);
    void Schedule();

    bool FScheduled = false;
};

} // namespace desktop
