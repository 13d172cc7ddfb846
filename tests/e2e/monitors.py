"""A real X server with several monitors, for the cases that need more than one screen or a
screen that changes size: Xorg with the dummy video driver, whose RandR outputs DUMMY0,
DUMMY1, ... are laid out with xrandr."""

import os
import re
import shutil
import subprocess

from Xlib import X, display, protocol

from desktop import Desktop

DUMMY_DRIVER = "/usr/lib/xorg/modules/drivers/dummy_drv.so"
# A frame buffer big enough for two monitors side by side, and the modes the cases use.
XORG_CONF = """\
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
    Modeline "1920x1080" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync
    Modeline "1280x1024" 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync
    Modeline "1024x768" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual 3840 2160
    EndSubSection
EndSection
"""


def missing_tools():
    missing = [tool for tool in ("Xorg", "xrandr", "openbox", "xdotool", "xwininfo")
               if shutil.which(tool) is None]
    if not os.path.exists(DUMMY_DRIVER):
        missing.append("xserver-xorg-video-dummy")
    return missing


class MonitorsDesktop(Desktop):
    """Xorg on the dummy driver with openbox; arrange() lays out its monitors."""

    def __init__(self, program):
        super().__init__(program, 1280, 1024)

    def _start_server(self):
        # Xorg reads a configuration file named on its command line also when it runs as root.
        config = os.path.join(self.workdir, "xorg.conf")
        with open(config, "w") as out:
            out.write(XORG_CONF)
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xorg", "-displayfd", str(write_end), "-config", config, "-noreset",
             "-nolisten", "tcp", "-logfile", os.path.join(self.workdir, "xorg.log")],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(server)
        number = b""
        try:
            while not number.endswith(b"\n"):
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise RuntimeError("Xorg did not start: " + self._read("xorg.log")[-2000:])
                number += chunk
        finally:
            os.close(read_end)
        self.display = ":" + number.decode().strip()

    def xrandr(self, *args):
        subprocess.run(["xrandr", *args], env=self.env, check=True, capture_output=True)

    def arrange(self, *outputs):
        """Each output as (name, width, height, x, y, primary); the others are switched off."""
        args = []
        named = {name for name, *_ in outputs}
        for index in range(16):
            if "DUMMY%d" % index not in named and index < 4:
                args += ["--output", "DUMMY%d" % index, "--off"]
        for name, width, height, x, y, primary in outputs:
            mode = "%dx%d" % (width, height)
            # An output other than the first lists no modes until it is given one.
            subprocess.run(["xrandr", "--addmode", name, mode], env=self.env,
                           capture_output=True)
            args += ["--output", name, "--mode", mode, "--pos", "%dx%d" % (x, y)]
            if primary:
                args.append("--primary")
        self.xrandr(*args)
        wanted = sorted((x, y, w, h) for _, w, h, x, y, _ in outputs)
        self.wait_for(lambda: sorted(self.monitors().values()) == wanted,
                      "the monitors laid out")

    def monitors(self):
        """The monitors by name: (x, y, width, height)."""
        out = subprocess.run(["xrandr", "--listmonitors"], env=self.env, capture_output=True,
                             text=True).stdout
        found = {}
        for match in re.finditer(r"(\d+)/\d+x(\d+)/\d+\+(\d+)\+(\d+)\s+(\S+)\s*$", out, re.M):
            width, height, x, y, name = match.groups()
            found[name] = (int(x), int(y), int(width), int(height))
        return found

    def frame(self, window):
        """The window manager's frame of a window on the screen: (x, y, width, height)."""
        x, y, w, h = self.geometry(window)
        left, right, top, bottom = self.frame_extents(window)
        return x - left, y - top, w + left + right, h + top + bottom



def set_maximised(desktop, window, maximised):
    """Asks the window manager to maximise or restore a window (EWMH _NET_WM_STATE)."""
    connection = display.Display(desktop.display)
    try:
        root = connection.screen().root
        state = connection.intern_atom("_NET_WM_STATE")
        horizontal = connection.intern_atom("_NET_WM_STATE_MAXIMIZED_HORZ")
        vertical = connection.intern_atom("_NET_WM_STATE_MAXIMIZED_VERT")
        event = protocol.event.ClientMessage(
            window=connection.create_resource_object("window", int(window)),
            client_type=state, data=(32, [1 if maximised else 0, horizontal, vertical, 1, 0]))
        root.send_event(event,
                        event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        # A round trip before the connection closes, as for every request to the window
        # manager (window_requests.close_by_window_manager says why).
        connection.sync()
    finally:
        connection.close()
