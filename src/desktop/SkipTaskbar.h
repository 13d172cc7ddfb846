#pragma once

class QWidget;

namespace desktop {

// When a window takes the states: as it is mapped, or once it is on the screen.
enum class SkipTaskbarFrom {
    // Set on the window right before it is mapped: for tool windows (popups), which no window
    // manager focuses by themselves.
    Map,
    // Asked of the window manager once the window is on the screen, as for any mapped window:
    // for ordinary windows (the help and support windows). Openbox gives no focus to a normal
    // window that is mapped skipping the taskbar, and has made its choice by then. A taskbar may
    // show the window's button for that moment.
    Shown,
};

// Keeps a helper window of the main window out of taskbars and pagers: under X11 the window
// carries the window manager states _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER
// whenever it is shown. Elsewhere (Wayland, offscreen) nothing changes. Call once, on a
// top-level window.
void SkipTaskbar(QWidget* window, SkipTaskbarFrom from = SkipTaskbarFrom::Map);

} // namespace desktop
