"""GNOME's compositor (mutter) nested in a private Xvfb, with Xwayland, for driving the real
program in a Wayland session as a user of a current desktop would."""

import glob
import os
import re
import shutil
import subprocess

from desktop import Desktop
from process_groups import end_group
from xvfb import start_xvfb

WAYLAND_NAME = "settings-e2e"


def missing_tools():
    """The programs the session needs that this machine lacks."""
    tools = ["Xvfb", "mutter", "Xwayland", "dbus-run-session", "xdotool", "xwininfo", "import"]
    missing = [tool for tool in tools if shutil.which(tool) is None]
    plugin = glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so")
    if not plugin:
        missing.append("qt6-wayland")
    return missing


class GnomeSession(Desktop):
    """Xvfb (the screen), mutter nested in it as a Wayland compositor with Xwayland, and the
    program. The pointer, the keys and the screenshots go through the outer X server
    (screen_env); the program's X windows, when it runs through Xwayland, are found on the
    Xwayland display (env, display), with Desktop's look-ups."""

    def __init__(self, program, width=1280, height=1024):
        super().__init__(program, width, height, window_manager="mutter")

    def _start_server(self):
        server, self.display = start_xvfb(*self.size, new_session=True)
        self.processes.append(server)

    def _start_window_manager(self):
        self.outer = self.display
        self.screen_env = dict(os.environ, DISPLAY=self.outer)
        self.runtime = os.path.join(self.workdir, "runtime")
        os.mkdir(self.runtime, 0o700)
        env = dict(os.environ, DISPLAY=self.outer, XDG_RUNTIME_DIR=self.runtime,
                   MUTTER_DEBUG_DUMMY_MODE_SPECS="%dx%d" % self.size,
                   LIBGL_ALWAYS_SOFTWARE="1", HOME=self.workdir)
        for name in ("WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(name, None)
        log_path = os.path.join(self.workdir, "mutter.log")
        with open(log_path, "wb") as log:
            # Its own process group: mutter starts Xwayland and dbus-run-session a bus daemon,
            # and all of them end with the session.
            mutter = subprocess.Popen(
                ["dbus-run-session", "--", "mutter", "--wayland", "--nested",
                 "--wayland-display=" + WAYLAND_NAME],
                env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(mutter)

        def xwayland_named():
            if mutter.poll() is not None:
                raise RuntimeError("mutter ended at its start:\n" + self._read("mutter.log"))
            match = re.search(r"Using public X11 display (:\d+)", self._read("mutter.log"))
            return match.group(1) if match else None
        self.display = self.wait_for(xwayland_named, "mutter to start Xwayland", timeout=60)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=WAYLAND_NAME,
                        DISPLAY=self.display, HOME=self.workdir)
        self.env.pop("QT_QPA_PLATFORM", None)

        def authority():
            files = glob.glob(os.path.join(self.runtime, ".mutter-Xwaylandauth.*"))
            return files[0] if files else None
        self.env["XAUTHORITY"] = self.wait_for(authority, "Xwayland's authority file")
        # Xwayland starts when its first client connects; this one waits for it.
        self.wait_for(self._display_open, "Xwayland to take clients", timeout=60)

    def _program_env(self, env):
        # On Wayland the toolkit loads Mesa's software rasteriser, which keeps a small buffer
        # to the end and is unloaded before the leak check. It has no frame pointers, so the
        # sanitizers' fast unwinder stops inside it and names no module that a suppression
        # could match; the full unwinder reaches the toolkit's frames, which the suppressions
        # name.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"

    def click(self, x, y):
        """Moves the pointer there, waits until the screen has it there, and clicks: mutter
        picks the window under the pointer from the motion it has read, and a click in the
        same request as the motion can reach the window the pointer left."""
        self.pointer("mousemove", "--sync", x, y)
        self.pointer("click", 1)

    def move(self, x, y):
        self.pointer("mousemove", x, y)

    def allowed_actions(self, window):
        return subprocess.run(["xprop", "-id", str(window), "_NET_WM_ALLOWED_ACTIONS"],
                              env=self.env, capture_output=True, text=True).stdout

    def _end(self, process):
        end_group(process, grace=10)


def changed_box(before, after, ignore=()):
    """The bounding box (left, top, right, bottom) of the pixels that differ between two
    screenshots, leaving out the given rectangles (left, top, right, bottom); None if none."""
    width = before.width
    box = None
    row_bytes = width * 3
    for y in range(before.height):
        start = y * row_bytes
        if before.data[start:start + row_bytes] == after.data[start:start + row_bytes]:
            continue
        for x in range(width):
            offset = start + x * 3
            if before.data[offset:offset + 3] == after.data[offset:offset + 3]:
                continue
            if any(l <= x < r and t <= y < b for l, t, r, b in ignore):
                continue
            if box is None:
                box = [x, y, x + 1, y + 1]
            else:
                box = [min(box[0], x), min(box[1], y), max(box[2], x + 1), max(box[3], y + 1)]
    return tuple(box) if box else None
