#pragma once

#include "TMainForm.h"

#include <future>

namespace startup {

// What a start does side by side rather than in turn. fontconfig's reading of its configuration
// (some fifty files) is the largest single step of any Qt start: 27.6 M instructions, about
// 12 ms. It runs on a thread of its own while the toolkit connects to the display, and the card
// photograph decodes once the toolkit has connected, while the window measures its text (not
// during the connection: three busy threads on two cores made that slower). Measured
// (bench/README.md, "Where the start goes"; bench/startup.py): the main thread's instructions
// up to the map request went from 86.6 M to 60.1 M, below a bare Qt window's 70.2 M.
//
// The order matters, so it is kept here: the launch tokens move to the end of the environment
// before the font thread starts, the font configuration is made before the window or a language
// measures text (fontconfig keeps the first one made, so the toolkit never reads a second),
// and the decode begins after the connection.
class StartupOverlap {
public:
    // The first step of main(), before the toolkit: the launch tokens move last and the font
    // configuration begins on its thread.
    StartupOverlap();
    // Waits for the font thread, so that it never outlives the overlap.
    ~StartupOverlap();
    StartupOverlap(const StartupOverlap&) = delete;
    StartupOverlap& operator=(const StartupOverlap&) = delete;

    // Once the toolkit has connected: starts the photograph's decode and waits for the font
    // configuration, which the window measures its text with first thing.
    TMainForm::TCardPhotoDecode ToolkitConnected();

    // A desktop hands the program it starts a launch token in the environment (startup
    // notification: DESKTOP_STARTUP_ID on X11, XDG_ACTIVATION_TOKEN on Wayland), and the toolkit
    // removes it while it connects to the display. Removing a variable moves every later one up
    // the environment's list, so a thread reading the environment at that moment (fontconfig,
    // libjpeg) could miss one. Moved to the end of the list first, a token is removed without
    // moving anything else. Call before any other thread starts; the values stay as they were.
    static void MoveLaunchTokensLast();

private:
    void WaitForFontConfig();

    std::future<void> FFontConfig;
};

} // namespace startup
