"""The desktop's accessibility bus for the end-to-end cases: a private D-Bus session bus, the
AT-SPI bus launcher and registry, and a pyatspi client that hears what a screen reader hears.

Everything is started here and stopped here. pyatspi binds to the session bus it finds when it
is first imported, so one bus serves a whole test module: `AccessibilityBus.start()` sets the
process's environment before the import."""

import ast
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

from process_groups import end_group

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SESSION_CONFIG = "/usr/share/dbus-1/session.conf"


class AccessibilityBus:
    """A private session bus with the accessibility bus on it, enabled as a screen reader
    enables it."""

    def __init__(self, display):
        self.display = display
        self.workdir = tempfile.mkdtemp(prefix="settings-a11y-")
        self.groups = []
        self.address = None
        self.env = None

    def start(self):
        try:
            self._start_session_bus()
            self.env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address,
                            DISPLAY=self.display, XDG_RUNTIME_DIR=self.workdir,
                            NO_AT_BRIDGE="0", GTK_A11Y="atspi")
            self.env.pop("AT_SPI_BUS_ADDRESS", None)
            self._start_launcher()
            self._enable()
        except BaseException:
            self.stop()
            raise
        # pyatspi and the GLib main loop under it read these when they first connect.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.address
        os.environ["DISPLAY"] = self.display
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        return self

    def _spawn(self, args, env=None, **kwargs):
        # A session of its own, so that the daemons a launcher starts end with it.
        process = subprocess.Popen(args, env=env or self.env, start_new_session=True, **kwargs)
        self.groups.append(process)
        return process

    def _start_session_bus(self):
        socket_dir = os.path.join(self.workdir, "bus")
        os.mkdir(socket_dir)
        self.env = dict(os.environ)
        bus = self._spawn(["dbus-daemon", "--config-file=" + SESSION_CONFIG, "--nofork",
                           "--address=unix:dir=" + socket_dir, "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        line = bus.stdout.readline().decode().strip()
        if not line:
            raise RuntimeError("the session bus did not start")
        self.address = line

    def _start_launcher(self):
        log = open(os.path.join(self.workdir, "launcher.log"), "wb")
        with log:
            launcher = self._spawn([LAUNCHER, "--launch-immediately"], stdout=log,
                                   stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if launcher.poll() is not None:
                raise RuntimeError("the AT-SPI bus launcher ended at its start")
            if self._bus_address():
                return
            time.sleep(0.1)
        raise RuntimeError("the AT-SPI bus did not come up")

    def _bus_address(self):
        result = subprocess.run(
            ["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
             "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"],
            env=self.env, capture_output=True, text=True)
        return result.returncode == 0 and "unix:" in result.stdout

    def _enable(self):
        subprocess.run(
            ["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
             "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set",
             "org.a11y.Status", "IsEnabled", "<true>"],
            env=self.env, check=True, capture_output=True)

    def stop(self):
        for process in reversed(self.groups):
            end_group(process, grace=5)
            # What the launcher started lives on in its group until the bus is gone.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            if process.stdout:
                process.stdout.close()
        self.groups = []
        shutil.rmtree(self.workdir, ignore_errors=True)


def start_bus(desktop):
    """Starts an accessibility bus on a module's desktop: (desktop, bus). The desktop is closed
    again if the bus cannot start."""
    try:
        return desktop, AccessibilityBus(desktop.display).start()
    except BaseException:
        desktop.close()
        raise


def stop_bus(desktop, bus):
    """Ends what `start_bus` started, whichever parts of it are there."""
    if bus is not None:
        bus.stop()
    if desktop is not None:
        desktop.close()


class Event:
    """One event as a screen reader hears it, read at the moment it arrived."""

    def __init__(self, event):
        self.type = str(event.type)
        self.detail1 = event.detail1
        self.source = event.source
        self.name = safe(lambda: event.source.name, "")
        self.role = safe(lambda: event.source.getRoleName(), "")

    def __repr__(self):
        return "%s(%s) %s %r" % (self.type, self.detail1, self.role, self.name)


def safe(read, default):
    try:
        return read()
    except Exception:
        return default


class Listener:
    """Collects the program's accessibility events: focus, state and property changes."""

    TYPES = ("focus:", "object:state-changed", "object:property-change",
             "object:text-changed", "object:selection-changed", "window:activate",
             "object:active-descendant-changed", "object:text-caret-moved")

    def __init__(self, pid):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.pid = pid
        self.events = []
        pyatspi.Registry.registerEventListener(self._heard, *self.TYPES)

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(self._heard, *self.TYPES)

    def _heard(self, event):
        if safe(lambda: event.source.get_process_id(), None) == self.pid:
            self.events.append(Event(event))

    def pump(self, seconds=0.0):
        deadline = time.monotonic() + seconds
        while True:
            while self.context.pending():
                self.context.iteration(False)
            if time.monotonic() >= deadline:
                return
            time.sleep(0.02)

    def settle(self, quiet=0.7, timeout=10):
        """Pumps until no event has come for a while: the desktop has done what it was doing."""
        deadline = time.monotonic() + timeout
        count = -1
        while time.monotonic() < deadline and count != len(self.events):
            count = len(self.events)
            self.pump(quiet)

    def clear(self):
        self.pump()
        self.events = []

    def wait_for(self, condition, what, timeout=15):
        """Pumps events until condition() returns something true, and returns it."""
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for %s; events heard: %s"
                                     % (what, self.events[-30:]))
            time.sleep(0.05)

    def wait_active_window(self, app, role, name):
        """Waits until the program's active window on the bus is this one."""
        def active():
            for window in children(app):
                states = safe(window.getState, None)
                if states is not None and states.contains(self.pyatspi.STATE_ACTIVE):
                    return window if (window.getRoleName(), window.name) == (role, name) else None
            return None
        return self.wait_for(active, "active window %s %r" % (role, name))

    def last_focus(self):
        """The object that last got the focus: a focus event or a focused state set."""
        for event in reversed(self.events):
            if event.type == "focus:" or (event.type == "object:state-changed:focused"
                                          and event.detail1 == 1):
                return event.source
        return None


def application(name, pid, timeout=60):
    """The program's accessible application on the desktop, once it is there."""
    import pyatspi
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in children(pyatspi.Registry.getDesktop(0)):
            if safe(lambda: app.name, "") == name and safe(app.get_process_id, None) == pid:
                return app
        time.sleep(0.2)
    raise AssertionError("the program did not appear on the accessibility bus")


def children(node):
    """The children of an object that can still be read."""
    count = safe(lambda: node.childCount, 0)
    found = [safe(lambda: node.getChildAtIndex(index), None) for index in range(count)]
    return [child for child in found if child is not None]


def walk(root):
    """Every object under root, depth first, root included."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        count = safe(lambda: node.childCount, 0)
        for index in reversed(range(count)):
            stack.append(safe(lambda: node.getChildAtIndex(index), None))


def circle_descriptions(app):
    """The circles on the photograph (the push buttons of its image), each name with its
    description."""
    return {safe(lambda: node.name, ""): safe(lambda: node.description, "")
            for node in walk(app)
            if safe(node.getRoleName, "") == "push button"
            and safe(lambda: node.parent.getRoleName(), "") == "image"}


# Runs /usr/bin/orca with its debug file written line by line, so that what it has said can be
# read while it runs (Python buffers a file it opens). The first argument names the file. Orca
# refuses to start beside another Orca of the same user, found by its process name: this one
# has a bus of its own, so it neither looks for the others nor takes the name they look for.
LINE_BUFFERED_ORCA = """
import builtins, sys
debug_file = sys.argv.pop(1)
plain_open = builtins.open
def line_open(file, mode="r", buffering=-1, *args, **kwargs):
    if file == debug_file and "w" in mode:
        buffering = 1
    return plain_open(file, mode, buffering, *args, **kwargs)
builtins.open = line_open
sys.argv[0] = "/usr/bin/orca"
with plain_open(sys.argv[0]) as script:
    code = compile(script.read(), sys.argv[0], "exec")
launcher = {"__name__": "orca_launcher", "__file__": sys.argv[0]}
exec(code, launcher)
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: None
sys.exit(launcher["main"]())
"""


class Orca:
    """The screen reader itself, listening on the bus. Its speech server is kept from starting
    (there is no sound device), and its debug file records everything it would have said."""

    def __init__(self, bus):
        self.bus = bus
        self.prefs = os.path.join(bus.workdir, "orca-prefs")
        # A file of this Orca's own: the debug file of one stopped a moment before would
        # otherwise show this one ready, or be emptied under it by the new one.
        handle, self.log_path = tempfile.mkstemp(prefix="orca-debug-", suffix=".txt",
                                                 dir=bus.workdir)
        os.close(handle)
        os.makedirs(self.prefs, exist_ok=True)
        self.process = None

    def start(self):
        env = dict(self.bus.env,
                   # No speech server: none is running, and none may be started.
                   SPEECHD_ADDRESS="unix_socket:" + os.path.join(self.bus.workdir, "no-speechd"),
                   SPEECHD_CMD=os.path.join(self.bus.workdir, "no-speech-dispatcher"),
                   HOME=self.bus.workdir, XDG_CONFIG_HOME=self.prefs,
                   XDG_DATA_HOME=self.prefs, XDG_CACHE_HOME=self.prefs)
        with open(os.path.join(self.bus.workdir, "orca.log"), "wb") as log:
            self.process = self.bus._spawn(
                ["/usr/bin/python3", "-c", LINE_BUFFERED_ORCA, self.log_path, "-u", self.prefs,
                 "--debug-file", self.log_path], env=env, cwd=self.bus.workdir, stdout=log,
                stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("orca ended at its start")
            if self._ready():
                return self
            time.sleep(0.2)
        raise RuntimeError("orca did not come up")

    def _ready(self):
        return "ORCA: Starting registry" in self.debug_text()

    def debug_text(self):
        try:
            with open(self.log_path, "rb") as log:
                return log.read().decode(errors="replace")
        except FileNotFoundError:
            return ""

    def spoken(self):
        """Everything Orca said so far, one utterance an item, with runs of white space as one
        space. The debug file writes each as a quoted string followed by its voice."""
        lines = []
        for line in self.debug_text().splitlines():
            index = line.find("SPEECH OUTPUT: ")
            if index < 0:
                continue
            said = line[index + len("SPEECH OUTPUT: "):].strip()
            quoted = re.match(r"""('(?:[^'\\]|\\.)*'|"(?:[^"\\]|\\.)*")""", said)
            if quoted:
                try:
                    said = ast.literal_eval(quoted.group(1))
                except (SyntaxError, ValueError):
                    pass
            lines.append(" ".join(said.split()))
        return lines

    @staticmethod
    def others_running():
        """Orca refuses to start while another Orca of the same user runs."""
        result = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                capture_output=True, text=True)
        return result.stdout.split()

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            end_group(self.process, grace=10)
        # What Orca said, kept for a reader of the run when SETTINGS_ORCA_TRANSCRIPT names a file.
        transcript = os.environ.get("SETTINGS_ORCA_TRANSCRIPT")
        if transcript:
            with open(transcript, "a") as out:
                out.write("\n".join(self.spoken()) + "\n")
            shutil.copy(self.log_path, transcript + ".debug")
