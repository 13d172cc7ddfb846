#pragma once

namespace startup {

// A desktop hands the program it starts a launch token in the environment (startup
// notification: DESKTOP_STARTUP_ID on X11, XDG_ACTIVATION_TOKEN on Wayland), and the toolkit
// removes it while it connects to the display. Removing a variable moves every later one up
// the environment's list, so a thread reading the environment at that moment (the start-up
// threads: libjpeg and fontconfig read their settings) could miss one. Moved to the end of the
// list first, a token is removed without moving anything else. Call before any other thread
// starts; the values stay as they were.
void MoveLaunchTokensLast();

} // namespace startup
