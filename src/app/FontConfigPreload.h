#pragma once

#include <future>

namespace startup {

// Reads fontconfig's configuration and font list on a thread of its own. The toolkit reads them
// when it first measures text, and that is the largest single step of a start (some fifty
// configuration files parsed). Begun on the first line of main(), it overlaps the toolkit
// connecting to the display. Wait() before the first text is measured, so that the toolkit
// finds the configuration made rather than reading a second one of its own; destroying a
// preload waits as well, so the thread never outlives it.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    void Wait();

private:
    std::future<void> FDone;
};

} // namespace startup
