#pragma once

class QWidget;

namespace platform {

// Keeps a tool window of the main window (a popup) out of taskbars and pagers: under X11 the window
// carries the window manager states _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER
// whenever it is mapped. Elsewhere (Wayland, offscreen) nothing changes. Call once, on a top-level
// window. Not for ordinary windows: openbox gives no focus to a normal window that skips the
// taskbar unless the user asks for it.
void SkipTaskbar(QWidget* window);

} // namespace platform
