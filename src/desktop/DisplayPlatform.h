#pragma once

#include <QByteArray>
#include <QList>

namespace desktop {

// The Qt platform plugin list the program asks for, given its arguments and the values of
// QT_QPA_PLATFORM and DISPLAY; empty leaves the choice to Qt. Wherever an X server is
// reachable the program runs through X11, also inside a Wayland session's Xwayland: there
// the windowing system places windows where the program asks and keeps them on top, which
// Qt's Wayland plugin cannot do for ordinary windows. A choice of the user's always wins.
QByteArray PreferredPlatform(const QList<QByteArray>& arguments, const QByteArray& chosenPlatform,
                             const QByteArray& display);

// What stands in the way of showing any window, as one line for standard error: neither an
// X server (DISPLAY, or Qt's -display argument) nor a Wayland compositor (WAYLAND_DISPLAY,
// WAYLAND_SOCKET) is named, and the platform plugins asked for all need one. Empty when
// nothing does; a platform that needs no display (offscreen, minimal, a framebuffer) always
// may start.
QByteArray MissingDisplay(const QList<QByteArray>& arguments, const QByteArray& chosenPlatform,
                          const QByteArray& display, const QByteArray& waylandDisplay);

// Applies MissingDisplay to this process: the line for standard error, or empty.
QByteArray MissingDisplay(int argc, char** argv);

// Applies PreferredPlatform to this process; call before the application object exists.
void ChoosePlatform(int argc, char** argv);

// Whether top-level windows open where the program puts them and can be kept on top of the
// others. Not on Wayland, where the compositor alone places windows.
bool PlacesWindows();

} // namespace desktop
