#include "FontConfigPreload.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace startup {

FontConfigPreload::FontConfigPreload() {
    // fontconfig makes its configuration once and publishes it atomically; a caller that comes
    // while it is being made builds one of its own and keeps whichever was first, so the
    // toolkit can never see a half-made one.
    try {
        FDone = std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: the toolkit reads the configuration itself, as it would anyway.
    }
}

FontConfigPreload::~FontConfigPreload() {
    Wait();
}

void FontConfigPreload::Wait() {
    if (FDone.valid())
        FDone.get();
}

} // namespace startup
