#include "LaunchTokens.h"

#include <cstdlib>
#include <string>

namespace startup {

void MoveLaunchTokensLast() {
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
