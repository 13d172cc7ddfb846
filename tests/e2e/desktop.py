"""Drives the real program in a fresh X server with a window manager, as a user would."""

import os
import shutil
import subprocess
import tempfile
import time


class Desktop:
    """A private Xvfb display with openbox, the program, xdotool and screenshots."""

    def __init__(self, program, width=1280, height=1024):
        self.program = program
        self.size = (width, height)
        self.workdir = tempfile.mkdtemp(prefix="settings-e2e-")
        self.processes = []
        self.app = None
        self._start_server()
        self.env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.workdir)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.processes.append(subprocess.Popen(["openbox"], env=self.env,
                                               stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        self.wait_for(lambda: self._wm_running(), "the window manager to start")

    def _start_server(self):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % self.size, "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.processes.append(server)

    def _wm_running(self):
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                env=self.env, capture_output=True, text=True)
        return "window id" in result.stdout

    # The program

    def start(self, *extra_env):
        env = dict(self.env)
        for item in extra_env:
            key, value = item.split("=", 1)
            env[key] = value
        self.app = subprocess.Popen([self.program], env=env, cwd=self.workdir,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        return self.app

    def exit_code(self, timeout=5):
        return self.app.wait(timeout=timeout)

    # Windows and input

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env,
                                capture_output=True, text=True)
        return result.stdout.strip()

    def find_window(self, title):
        ids = self.xdotool("search", "--onlyvisible", "--name", "^%s$" % title).split()
        return ids[0] if ids else None

    def wait_for_window(self, title, timeout=10):
        return self.wait_for(lambda: self.find_window(title), "window %r" % title, timeout)

    def geometry(self, window):
        """Client-area geometry (x, y, width, height) of a window on the screen."""
        # xdotool's getwindowgeometry counts a reparented window's offset in its frame twice;
        # xwininfo reports the absolute position.
        out = subprocess.run(["xwininfo", "-id", str(window)], env=self.env,
                             capture_output=True, text=True).stdout
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def move_pointer(self, x, y):
        self.xdotool("mousemove", "--sync", x, y)

    def click(self, x=None, y=None, button=1):
        if x is not None:
            self.move_pointer(x, y)
        self.xdotool("click", button)

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def active_window_title(self):
        return self.xdotool("getactivewindow", "getwindowname")

    # Screen contents

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
        return path

    def pixel(self, x, y):
        """(r, g, b) of one screen pixel."""
        raw = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y),
                              "-depth", "8", "rgb:-"], env=self.env, capture_output=True,
                             check=True).stdout
        return tuple(raw[:3])

    # Helpers

    @staticmethod
    def wait_for(condition, what, timeout=10, interval=0.05):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(interval)
        raise AssertionError("timed out waiting for " + what)

    def close(self):
        if self.app and self.app.poll() is None:
            self.app.kill()
            self.app.wait()
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.workdir, ignore_errors=True)
