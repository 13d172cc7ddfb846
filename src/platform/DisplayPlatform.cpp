#include "platform/DisplayPlatform.h"

#include <QGuiApplication>

namespace platform {

namespace {

// X11 first; should the X server not take the connection after all, Wayland.
const char* const kX11First = "xcb;wayland";

// Qt takes "-platform NAME", also written with two dashes.
bool NamesPlatform(const QList<QByteArray>& arguments) {
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "-platform" || arguments[i] == "--platform")
            return true;
    return false;
}

} // namespace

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
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

bool PlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace platform
