#include "StartupOverlap.h"

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <string>
#include <system_error>

namespace startup {

StartupOverlap::StartupOverlap() {
    MoveLaunchTokensLast(); // before the font thread reads the environment
    // fontconfig makes its configuration once and publishes it atomically; a caller that comes
    // while it is being made builds one of its own and keeps whichever was first, so the
    // toolkit can never see a half-made one.
    try {
        FFontConfig = std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: the toolkit reads the configuration itself, as it would anyway.
    }
}

StartupOverlap::~StartupOverlap() {
    WaitForFontConfig();
}

TMainForm::TCardPhotoDecode StartupOverlap::ToolkitConnected() {
    TMainForm::TCardPhotoDecode cardPhoto = TMainForm::StartCardPhotoDecode();
    WaitForFontConfig();
    return cardPhoto;
}

void StartupOverlap::WaitForFontConfig() {
    if (FFontConfig.valid())
        FFontConfig.get();
}

void StartupOverlap::MoveLaunchTokensLast() {
    for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
        const char* value = std::getenv(name);
        if (value == nullptr)
            continue;
        const std::string kept = value;
        // A variable set anew goes to the end of the list.
        unsetenv(name);
        setenv(name, kept.c_str(), 1);
    }
}

} // namespace startup
