#pragma once

#include <QByteArray>
#include <QList>

namespace platform {

// The Qt platform plugin list the program asks for, given its arguments and the values of
// QT_QPA_PLATFORM and DISPLAY; empty leaves the choice to Qt. Wherever an X server is
// reachable the program runs through X11, also inside a Wayland session's Xwayland: there
// the windowing system places windows where the program asks and keeps them on top, which
// Qt's Wayland plugin cannot do for ordinary windows. A choice of the user's always wins.
QByteArray PreferredPlatform(const QList<QByteArray>& arguments, const QByteArray& chosenPlatform,
                             const QByteArray& display);

// Applies PreferredPlatform to this process; call before the application object exists.
void ChoosePlatform(int argc, char** argv);

// Whether top-level windows open where the program puts them and can be kept on top of the
// others. Not on Wayland, where the compositor alone places windows.
bool PlacesWindows();

} // namespace platform
