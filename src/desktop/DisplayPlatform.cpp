/*
 * Picks the Qt platform plugin and works out whether a display is named at all, without trying to
 * connect to one. The decisions are made on plain argument lists and values, and the overloads
 * with argc and argv feed them from the running process. ChoosePlatform hands its result to Qt
 * through QT_QPA_PLATFORM, which Qt reads while the application object is built.
 */
#include "DisplayPlatform.h"

#include <QGuiApplication>

namespace desktop {

namespace {

// X11 first; should the X server not take the connection after all, Wayland.
const char* const kX11First = "xcb;wayland";

// Qt takes "-platform NAME", also written with two dashes.
bool NamesPlatform(const QList<QByteArray>& arguments) {
    // Starts after the program's name and ends one early, so a last "-platform" with no name after
    // it does not count.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            return true;
    return false;
}

// Platform plugins that show windows without an X server or a Wayland compositor.
const QList<QByteArray> kDisplayless = {"offscreen", "minimal", "minimalegl",   "eglfs",
                                        "linuxfb",   "vnc",     "vkkhrdisplay", "directfb"};

// The value after "-platform NAME" (or "--platform"), the last one given; else null.
QByteArray ArgumentValue(const QList<QByteArray>& arguments, const QByteArray& name) {
    QByteArray value;
    // No early return: a later match overwrites an earlier one, so "-platform xcb -platform
    // offscreen" gives "offscreen".
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "-" + name || arguments[i] == "--" + name)
            value = arguments[i + 1];
    return value;
}

// A plugin list "name:option=value;name2" needs a display unless one of its plugins does not.
bool NeedsDisplay(const QByteArray& platforms) {
    // In "xcb;vnc:size=800x600" the second item is cut at the colon to "vnc", which is on the
    // list, so the whole list needs no display.
    for (const QByteArray& item : platforms.split(';')) {
        const QByteArray name = item.split(':').constFirst().trimmed();
        if (kDisplayless.contains(name))
            return false;
    }
    return true;
}

} // namespace

QByteArray MissingDisplay(const QList<QByteArray>& arguments, const QByteArray& chosenPlatform,
                          const QByteArray& display, const QByteArray& waylandDisplay) {
    const QByteArray named = ArgumentValue(arguments, "platform");
    // The argument outranks the environment's choice. When both are empty the plugin is left to
    // Qt, and a display counts as needed.
    const QByteArray platforms = !named.isEmpty() ? named : chosenPlatform;
    if (!display.isEmpty() || !waylandDisplay.isEmpty() ||
        !ArgumentValue(arguments, "display").isEmpty() ||
        (!platforms.isEmpty() && !NeedsDisplay(platforms)))
        return {};
    // "/usr/bin/app" becomes "app"; without a slash lastIndexOf gives -1 and the whole name stays.
    // An empty argument list gives an empty name, hence the fallback.
    QByteArray program = arguments.value(0);
    program = program.mid(program.lastIndexOf('/') + 1);
    if (program.isEmpty())
        program = "Settings";
    return program +
           ": no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set; "
           "set DISPLAY to an X server (for example DISPLAY=:0) or WAYLAND_DISPLAY to a "
           "Wayland compositor, or QT_QPA_PLATFORM=offscreen to run without a screen.";
}

QByteArray MissingDisplay(int argc, char** argv) {
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(argv[i]);
    // WAYLAND_SOCKET counts only when WAYLAND_DISPLAY is unset or empty.
    return MissingDisplay(arguments, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                          !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                              ? qgetenv("WAYLAND_DISPLAY")
                              : qgetenv("WAYLAND_SOCKET"));
}

QByteArray PreferredPlatform(const QList<QByteArray>& arguments, const QByteArray& chosenPlatform,
                             const QByteArray& display) {
    if (!chosenPlatform.isEmpty() || NamesPlatform(arguments) || display.isEmpty())
        return {};
    return kX11First;
}

void ChoosePlatform(int argc, char** argv) {
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(argv[i]);
    const QByteArray platform =
        PreferredPlatform(arguments, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    // An empty result must not be written, or it would replace a value the user has set.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

// Ask only once the application object exists, since the name is empty before that. The prefix
// also covers variants such as "wayland-egl".
bool PlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace desktop
