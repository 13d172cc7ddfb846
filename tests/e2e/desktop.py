"""Drives the real program in a fresh X server with a window manager, as a user would."""

import os
import re
import shutil
import subprocess
import tempfile
import time

import retries
from process_groups import end_process
import window_requests
from xvfb import start_xvfb

PROGRAM = os.environ.get("SETTINGS_PROGRAM", "")
SHOTS = os.environ.get("SETTINGS_SHOTS", "")

MAIN = "Setup"
HELP = "Instructions for Settings utility"
# The circles' popup captions in the order of their "Settings" menu entries, which is also the
# order that the popups' Previous and Next buttons follow.
POPUPS = ["Output Termination", "Communication Protocol", "Input Termination", "Clock Speed"]
# Each entry's accelerator letter in the "Settings" menu (Alt+S).
ACCELERATORS = dict(zip(POPUPS, "opic"))
WHITE = (255, 255, 255)
# A spot of the main window's white client area, far from the circles and from every popup.
PARK = (1270, 1010)
# The popup's buttons: 58 by 25, their top 44 pixels above the client area's bottom edge; the
# left edge of each as a function of the client width.
POPUP_BUTTONS = {
    "Previous": lambda width: 6,
    "Next": lambda width: (width - 58) // 2,
    "Done": lambda width: width - 64,
}
# What a sanitizer build writes when it finds a fault.
SANITIZER_MARKERS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                     "runtime error:")
# Ending takes a while in a sanitizer build: the leak check runs at exit.
EXIT_TIMEOUT = 30
# What a desktop needs of the machine, beside the program and its window manager.
TOOLS = ("Xvfb", "xdotool", "xprop", "xwininfo", "import")


def missing_tools(tools=TOOLS):
    """The programs of `tools` that this machine lacks."""
    return [tool for tool in tools if shutil.which(tool) is None]


def is_highlight(pixel):
    """A pixel of the style's highlight colour (blue in every style the cases use): a
    selection, a highlighted menu row, a control's focus mark."""
    r, _, b = pixel
    return b > r + 60


def settled(measure, good, timeout=10, interval=0.1):
    """Measures until good(measure) holds or the time is up, and gives the last measure: for
    what a window manager may still be changing on a loaded machine, such as where it has put
    a window, which the test then asserts with its own messages."""
    deadline = time.monotonic() + timeout
    value = measure()
    while not good(value) and time.monotonic() < deadline:
        time.sleep(interval)
        value = measure()
    return value


class _Environment:
    """Variables of this process's environment set (or removed, for None) for a while."""

    def __init__(self, **values):
        self.values = values
        self.saved = {}

    def __enter__(self):
        for key, value in self.values.items():
            self.saved[key] = os.environ.get(key)
            if value is None:
                os.environ.pop(key, None)
            else:
                os.environ[key] = value
        return self

    def __exit__(self, *exc):
        for key, value in self.saved.items():
            if value is None:
                os.environ.pop(key, None)
            else:
                os.environ[key] = value


class Screenshot:
    """The whole screen at one moment, read pixel by pixel."""

    def __init__(self, env):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              env=env, capture_output=True, check=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        self.width = int(header.group(1))
        self.height = int(header.group(2))
        self.data = data[header.end():]

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.data[offset:offset + 3])

    def crop(self, x, y, width, height):
        """The (r, g, b) pixels of a rectangle, row by row."""
        return [self.pixel(x + i, y + j) for j in range(height) for i in range(width)]


class Desktop:
    """A private Xvfb display with a window manager (openbox unless named), the program,
    xdotool and screenshots."""

    def __init__(self, program, width=1280, height=1024, window_manager="openbox"):
        self.program = program
        self.size = (width, height)
        self.window_manager = window_manager
        self.workdir = tempfile.mkdtemp(prefix="settings-e2e-")
        self.processes = []
        self.app = None
        self.log_path = os.path.join(self.workdir, "program.log")
        try:
            self._start_server()
            self.env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.workdir)
            self.env.pop("QT_QPA_PLATFORM", None)
            self.screen_env = self.env
            self.wait_for(self._display_open, "the X server to take clients", timeout=30)
            self._start_window_manager()
        except BaseException:
            self.close()
            raise

    def _display_open(self):
        return subprocess.run(["xprop", "-root", "-len", "0"], env=self.env,
                              capture_output=True).returncode == 0

    def _start_window_manager(self):
        with open(os.path.join(self.workdir, "wm.log"), "wb") as log:
            manager = subprocess.Popen([self.window_manager], env=self.env, stdout=log,
                                       stderr=subprocess.STDOUT)
        self.processes.append(manager)
        self.wait_for(lambda: self._wm_running() or manager.poll() is not None,
                      "the window manager to start", timeout=30)
        if manager.poll() is not None:
            raise RuntimeError("%s ended at its start: %s"
                               % (self.window_manager, self._read("wm.log")))

    def _read(self, name):
        with open(os.path.join(self.workdir, name), "rb") as log:
            return log.read().decode(errors="replace")

    def _start_server(self):
        server, self.display = start_xvfb(*self.size)
        self.processes.append(server)

    def _wm_running(self):
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                env=self.env, capture_output=True, text=True)
        return "window id" in result.stdout

    # The program

    def start(self, *extra_env, **overrides):
        """Starts the program with the desktop's environment and more: "NAME=value" items, or
        NAME=value keywords, where a value of None removes the variable."""
        env = dict(self.env)
        for item in extra_env:
            key, value = item.split("=", 1)
            env[key] = value
        for key, value in overrides.items():
            if value is None:
                env.pop(key, None)
            else:
                env[key] = value
        self._program_env(env)
        # A file, not a pipe: a pipe that nobody reads would stall a talkative program.
        with open(self.log_path, "wb") as log:
            self.app = subprocess.Popen([self.program], env=env, cwd=self.workdir,
                                        stdout=log, stderr=subprocess.STDOUT)
        return self.app

    def _program_env(self, env):
        """What this kind of desktop changes in the program's environment."""

    def exit_code(self, timeout=EXIT_TIMEOUT):
        try:
            return self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            windows = [title for title in [MAIN, HELP] + POPUPS if self.find_window(title)]
            raise AssertionError("the program did not end; windows still shown: %s"
                                 % windows) from None

    def output(self):
        """Everything the program has written to its standard output and error so far."""
        return self._read("program.log")

    def running(self):
        return self.app is not None and self.app.poll() is None

    def end_program(self, title=MAIN, keys_answered=False):
        """Closes the main window (by its title) as the window manager's close box does, once,
        unless the program has ended already, and waits for the program to end.

        The request goes to the window, not to whichever window has the focus: a key (Alt+F4)
        would close a window that the program opened by itself just then (the help window
        shortly after the start) instead. With keys_answered, the request waits until the
        program has read every key sent so far and had the time for the accessibility
        registry's answers to them (window_requests.close_once_keys_answered)."""
        main = self.find_window(title) if self.running() else None
        if main is not None:
            with self._x_authority():
                if keys_answered:
                    if not window_requests.close_once_keys_answered(self.display, main):
                        raise AssertionError("the program did not answer the window manager's "
                                             "ping")
                else:
                    window_requests.close_by_window_manager(self.display, main)
        return self.exit_code()

    def _x_authority(self):
        """The program's X server's authority file, for this process's own connections to it
        (python-xlib reads it from the environment)."""
        return _Environment(XAUTHORITY=self.env.get("XAUTHORITY"))

    # Windows and input

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env,
                                capture_output=True, text=True)
        return result.stdout.strip()

    def find_window(self, title):
        ids = self.xdotool("search", "--onlyvisible", "--name", "^%s$" % re.escape(title)).split()
        return ids[0] if ids else None

    def wait_for_window(self, title, timeout=10):
        return self.wait_for(lambda: self.find_window(title), "window %r" % title, timeout)

    def wait_for_no_window(self, title, timeout=5):
        self.wait_for(lambda: self.find_window(title) is None, "window %r closed" % title,
                      timeout)

    def visible_top_windows(self):
        """Ids of the viewable windows right below the root: window manager frames and
        override-redirect windows such as menus and drop-down lists."""
        return set(self.xdotool("search", "--onlyvisible", "--maxdepth", "1",
                                "--name", "").split())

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

    def frame_extents(self, window):
        """The window manager's frame around a window: (left, right, top, bottom)."""
        out = subprocess.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"],
                             env=self.env, capture_output=True, text=True).stdout
        numbers = [int(n) for n in re.findall(r"\d+", out.partition("=")[2])]
        return tuple(numbers) if len(numbers) == 4 else (0, 0, 0, 0)

    def activate(self, window):
        """Asks the window manager once to make a window the active one, and waits until it
        is. A window that the program activates by itself a moment later (a popup it has just
        opened) takes over: a case waits for that before it activates another."""
        if self.xdotool("getactivewindow") != str(window):
            self.xdotool("windowactivate", window)
        self.wait_for(lambda: self.xdotool("getactivewindow") == str(window),
                      "window %s active" % window)

    def caught_up(self, window):
        """Waits until the program has handled every event sent to it so far and what they
        set off: it answers a ping (the window manager's _NET_WM_PING) as it reads it, in
        order with the events before it, and a second one sent after that answer comes
        only once the program has delivered those events and the work they posted."""
        with self._x_authority():
            for _ in range(2):
                if not window_requests.ping(self.display, window):
                    raise AssertionError("the program did not answer a ping")

    def placed(self, window):
        """Waits until the window manager has framed a window and it no longer moves: the
        program has handled every move it was given, and its place is the same before and
        after. Gives the client-area geometry."""
        self.wait_for(lambda: self.frame_extents(window) != (0, 0, 0, 0),
                      "window %s framed" % window)

        def still():
            before = self.geometry(window)
            self.caught_up(window)
            return before if self.geometry(window) == before else None
        return self.wait_for(still, "window %s still" % window)

    def pointer(self, *args):
        """xdotool on the screen that the user sees, whose pointer and keyboard these are
        (the display of the program's windows unless a compositor stands between)."""
        subprocess.run(["xdotool", *map(str, args)], env=self.screen_env, capture_output=True)

    def move_pointer(self, x, y):
        self.pointer("mousemove", "--sync", x, y)

    def key(self, *keys):
        self.pointer("key", "--clearmodifiers", *keys)

    def use_menu(self, main, *keys):
        """Chooses a main-menu entry by its keyboard accelerators, e.g. "alt+h", "t"."""
        self.activate(main)
        for key in keys:
            self.key(key)

    def active_window_title(self):
        return self.xdotool("getactivewindow", "getwindowname")

    # Screen contents

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.screen_env, check=True)
        return path

    def grab(self):
        return Screenshot(self.screen_env)

    def wait_for_screen(self, condition, what, timeout=10):
        """Takes screenshots until one meets the condition, and returns that one."""
        def check():
            shot = self.grab()
            return shot if condition(shot) else None
        return self.wait_for(check, what, timeout)

    def pixel(self, x, y):
        """(r, g, b) of one screen pixel."""
        return self.pixels(x, y, 1, 1)[0]

    def pixels(self, x, y, width, height):
        """The (r, g, b) pixels of a screen rectangle, row by row."""
        return self.grab().crop(x, y, width, height)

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
            self._end(process)
        shutil.rmtree(self.workdir, ignore_errors=True)

    def _end(self, process):
        """Ends one of the desktop's own processes (the server, the window manager)."""
        end_process(process, grace=5)


class ProgramTestCase(retries.CountedTestCase):
    """The program started on a fresh desktop. Every case ends it by closing its main window
    (unless the case ended it itself) and fails if it did not end with exit code 0 or if a
    sanitizer reported a fault on the way."""

    WINDOW_MANAGER = "openbox"

    def setUp(self):
        retries.unavailable(self, "a desktop with %s" % self.WINDOW_MANAGER,
                            missing_tools(TOOLS + (self.WINDOW_MANAGER,)))
        self.desktop = Desktop(PROGRAM, window_manager=self.WINDOW_MANAGER)
        self.addCleanup(self.desktop.close)
        self.desktop.start()
        try:
            self.main = self.desktop.wait_for_window(MAIN)
        except AssertionError as failure:
            raise AssertionError("%s; the program's output:\n%s"
                                 % (failure, self.desktop.output())) from None

    def tearDown(self):
        self.shoot(self.id().split(".")[-1])
        code = self.desktop.end_program()
        output = self.desktop.output()
        reports = [marker for marker in SANITIZER_MARKERS if marker in output]
        self.assertEqual(reports, [], "sanitizer report in the program's output:\n" + output)
        self.assertEqual(code, 0, "exit code; the program's output:\n" + output)

    def wait_until_maximised(self):
        width = self.desktop.size[0]
        return self.desktop.wait_for(lambda: self.desktop.geometry(self.main)[2] == width,
                                     "the main window maximised")

    def wait_until_settled(self):
        """Maximised, and the help window that opens by itself has opened; the main window
        is active."""
        self.wait_until_maximised()
        self.desktop.wait_for_window(HELP)
        self.desktop.activate(self.main)

    def shoot(self, name):
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            self.desktop.screenshot(os.path.join(SHOTS, name + ".png"))

    def dismiss_help(self, key):
        """Enter and Escape both press Start; the close box (Alt+F4) only hides the window.
        The key is pressed once, on the help window made active."""
        help_window = self.desktop.wait_for_window(HELP)
        self.desktop.activate(help_window)
        self.desktop.key(key)
        try:
            self.desktop.wait_for_no_window(HELP, timeout=10)
        except AssertionError:
            raise AssertionError("%s on the active help window went unanswered for 10 s; the "
                                 "active window: %r" % (key, self.desktop.active_window_title())
                                 ) from None

    # The pointer. xdotool's --sync polls every 500 ms; the cases wait for what they expect.

    def move(self, x, y):
        self.desktop.xdotool("mousemove", x, y)

    def click(self, x, y):
        """Moves the pointer there and clicks, in one request: the server moves the pointer
        before it presses the button, and the program reads the motion first."""
        self.desktop.xdotool("mousemove", x, y, "click", 1)

    def park(self):
        self.move(*PARK)

    # Popups

    def popup(self, caption):
        return self.desktop.find_window(caption)

    def shown_popups(self):
        return [caption for caption in POPUPS if self.popup(caption)]

    def wait_popup(self, caption, timeout=5):
        return self.desktop.wait_for(lambda: self.popup(caption), caption + " shown", timeout)

    def wait_active(self, caption):
        self.desktop.wait_for(lambda: self.desktop.active_window_title() == caption,
                              caption + " active")

    def choose_entry(self, caption):
        """Chooses a circle's entry in the "Settings" menu by its accelerators."""
        self.desktop.use_menu(self.main, "alt+s", ACCELERATORS[caption])

    def open_from_menu(self, caption):
        """Opens a closed popup through its "Settings" entry; it opens pinned and active."""
        self.choose_entry(caption)
        popup = self.wait_popup(caption)
        self.wait_active(caption)
        return popup

    def wait_closed(self, caption, timeout=5):
        return self.desktop.wait_for(lambda: not self.popup(caption), caption + " closed",
                                     timeout)

    def button(self, popup, name):
        """The screen point in the middle of a popup's Previous, Next or Done button."""
        x, y, width, height = self.desktop.geometry(popup)
        return x + POPUP_BUTTONS[name](width) + 29, y + height - 44 + 12
