#pragma once

class QWidget;

namespace platform {

// Keeps a helper window of the main window (a popup, the help or support window) out of
// taskbars and pagers: under X11 the window carries the window manager states
// _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER whenever it is mapped. Elsewhere
// (Wayland, offscreen) nothing changes. Call once, on a top-level window.
void SkipTaskbar(QWidget* window);

} // namespace platform
